#pragma once

#include "ui/chain/ui_chain_board.h"

namespace lune {

/// Tells of a newer version of the game.
class QZVUIVersionUpdate : public QZVUIChainBoard {
    REFLECTED(QZVUIVersionUpdate, QZVUIChainBoard);

public:
    void OnOKBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;

private:
    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
};

}  // namespace lune
