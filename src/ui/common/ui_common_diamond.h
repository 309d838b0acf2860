#pragma once

#include <string>

#include "ui/chain/ui_chain_board.h"

namespace lune {

class Label;

using CommonDiamondCloseCallback = Callback;

/// Presents a diamond reward. Opens with [title, amount as text, content, callback, button text], each optional. The
/// callback pays, and runs whichever button closes the board. "[diamond]" in the content asks for a diamond beside it.
class QZVUICommonDiamond : public QZVUIChainBoard {
    REFLECTED(QZVUICommonDiamond, QZVUIChainBoard);

public:
    void OnOkBtnClick();
    void OnCloseBtnClick() { OnOkBtnClick(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;

private:
    void ShowContent(std::string content);

    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
    Ref<Node> mDiamondSprite;
    CommonDiamondCloseCallback mCloseCallBack;
    Ref<Label> mButtonLabel;
    std::string mTemplateButtonText;
};

}  // namespace lune
