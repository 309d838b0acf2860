/*
 * Each opening reads the friend count from the SDK helper and the ladder from the social model,
 * then fills one row and one dot per step and puts the player's marker on the same track. Steps
 * within the count are bright, the others dim. The count is stored before the steps are drawn,
 * because `ShowStep` compares against it.
 */
#include "services/social/ui_invite_reward.h"

#include <fmt/core.h>

#include "core/bridge/sdk_helper.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "services/social/social_model.h"

namespace lune {
namespace {

// Five friends put a dot 5 * 12 = 60 units to the right of `StartPos`.
constexpr float kTrackUnitsPerFriend = 12;
constexpr Color kReachedTint{1, 1, 1, 1};
constexpr Color kUnreachedTint{0.4f, 0.4f, 0.4f, 0.8f};

/// With a step's number these name its row and its dot. The dot without a number is the player's marker.
constexpr const char* kItem = "Board/ScrollView/Content/Item";
constexpr const char* kDot = "Board/ScrollView/Content/Progress/dot";

}  // namespace

REGISTER_CLASS(QZVUIInviteReward) {
    METHOD(OnInviteBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIInviteReward::OnInit() {
    mBtnInvite = BindButton("Board/InviteBtn", "OnInviteBtnClick");
    mBtnClose = BindButton("Board/CloseBtn", "OnCloseBtnClick");
}

void QZVUIInviteReward::OnUnInit() {
    DelOnClickWithAnimation(mBtnInvite);
    DelOnClickWithAnimation(mBtnClose);
}

void QZVUIInviteReward::OnOpen(const ArgList& args) {
    mFriendNum = QZVSdkHelper::Inst().FBGetFriendsNum();
    const InviteRewards rewards = QZVSocialModel::Inst().checkInviteReward();
    for (const InviteRewardStep& step : rewards.ladder) ShowStep(step);

    const Ref<Node> marker = QZVGetChild(kDot);
    // The count is not capped, so the marker passes the last dot when the player has more friends
    // than the last step asks for.
    PlaceOnTrack(*marker, mFriendNum);
    marker->Require<Label>("LabelTip")
        ->SetText(fmt::format("{0} friend{1} invited", mFriendNum, mFriendNum > 1 ? "s" : ""));
    // Called last, so that whatever the base class starts on opening finds the rows and the marker
    // already filled in.
    QZVUIChainBoard::OnOpen(args);
}

void QZVUIInviteReward::OnInviteBtnClick() {
    QZVSocialModel::Inst().invite();
}

void QZVUIInviteReward::ShowStep(const InviteRewardStep& step) {
    const bool isReached = mFriendNum >= step.friendNum;
    // The layout needs a row and a dot for each step number in the ladder: step 2 uses `Item2` and
    // `dot2`.
    const Ref<Node> item = QZVGetChild(kItem + std::to_string(step.no));
    item->Require<Label>("LabelNum")->SetText(fmt::format("+{}", step.rewardDiamond));
    item->Require<Label>("LabelContent")
        ->SetText(fmt::format("Invite {}{}", step.friendNum, step.friendNum == 1 ? " friend" : " friends"));
    item->Require<Sprite>("SpriteDiamond")->SetColor(isReached ? kReachedTint : kUnreachedTint);

    const Ref<Node> dot = QZVGetChild(kDot + std::to_string(step.no));
    PlaceOnTrack(*dot, step.friendNum);
    dot->Require("yes")->SetActive(isReached);
    dot->Require("no")->SetActive(!isReached);
}

void QZVUIInviteReward::PlaceOnTrack(Node& dot, int friends) const {
    // `StartPos` and the dots are siblings under `Progress`, so its local position can be given to
    // a dot as it is.
    const Vec3 start = QZVGetChild("Board/ScrollView/Content/Progress/StartPos")->LocalPosition();
    dot.SetLocalPosition(start + Vec3(kTrackUnitsPerFriend * static_cast<float>(friends), 0, 0));
}

}  // namespace lune
