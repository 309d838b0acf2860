#pragma once

#include "ui/chain/ui_chain_board.h"

namespace lune {

struct InviteRewardStep;

/// The ladder of rewards for inviting friends, and how far up it the player is.
class QZVUIInviteReward : public QZVUIChainBoard {
    REFLECTED(QZVUIInviteReward, QZVUIChainBoard);

public:
    void OnInviteBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;

private:
    void ShowStep(const InviteRewardStep& step);
    void PlaceOnTrack(Node& dot, int friends) const;

    Ref<Node> mBtnInvite;
    Ref<Node> mBtnClose;
    int mFriendNum = 0;
};

}  // namespace lune
