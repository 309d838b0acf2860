#pragma once

#include "ui/chain/ui_chain_board.h"

namespace lune {

/// Asks the player to rate the game.
class QZVUIRate : public QZVUIChainBoard {
    REFLECTED(QZVUIRate, QZVUIChainBoard);

public:
    void OnOkBtnClick();
    void OnCancelBtnClick() { Close(); }
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;

private:
    Ref<Node> mOkBtn;
    Ref<Node> mCancelBtn;
    Ref<Node> mCloseBtn;
};

}  // namespace lune
