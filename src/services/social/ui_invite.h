#pragma once

#include "ui/chain/ui_chain_board.h"

namespace lune {

/// Suggests, between levels, that the player invite friends.
class QZVUIInvite : public QZVUIChainBoard {
    REFLECTED(QZVUIInvite, QZVUIChainBoard);

public:
    void OnInviteBtnClick() { Close(); }
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;

private:
    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
};

}  // namespace lune
