/*
 * Shows the dresses that QZVDressManager holds as won, popping them in one by one. UpdateView
 * fills the table while it is far off screen, and CoReveal lays it out, brings it back and plays
 * the animations. Closing hands the first dress to the manager for the wardrobe to select, then
 * clears the reward.
 */
#include "economy/dress/ui_dress_reward.h"

#include "economy/dress/dress_manager.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/sprite.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

constexpr Vec3 kOutOfSight{9999, 9999, 0};
constexpr float kRevealDelay = 0.2f;
constexpr float kRevealInterval = 0.13f;

}  // namespace

REGISTER_CLASS(QZVUIDressReward) {
    METHOD(OnCloseBtnClick);
    METHOD(OnComfirmBtnClick);
}

void QZVUIDressReward::OnInit() {
    mCloseBtn = BindButton("CloseBtn", "OnCloseBtnClick");
    mComfirmBtn = BindButton("ComfirmBtn", "OnComfirmBtnClick");
    mItemTemplate = QZVGetChild("ItemTemplate");
    mRewardTable = QZVGetChild<Table>("RewardTable");
    mRewardTableTrans = mRewardTable->GetNode();
    // Taken before UpdateView first moves the table away; CoReveal needs it to bring the table
    // back.
    mRewardTableOrgPos = mRewardTableTrans->LocalPosition();
}

void QZVUIDressReward::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
    DelOnClickWithAnimation(mComfirmBtn);
}

void QZVUIDressReward::OnOpen(const ArgList& args) {
    UpdateView();
    QZVUIChainBoard::OnOpen(args);
}

void QZVUIDressReward::OnClose() {
    QZVDressManager& manager = QZVDressManager::Inst();
    // This must come before ClearDressReward, as the choice is read from the reward list.
    if (const DressList* won = manager.GetDressReward(); won && !won->empty()) manager.SetDressAutoSelect(won->front());
    manager.ClearDressReward();
    mRewardTableTrans->DestroyChildren();
    QZVUIChainBoard::OnClose();
}

void QZVUIDressReward::UpdateView() {
    const DressList* won = QZVDressManager::Inst().GetDressReward();
    if (!won || won->empty()) return;

    mRewardTableTrans->SetLocalPosition(kOutOfSight);
    for (const DressData* dress : *won) {
        const Ref<Node> item = Node::Instantiate(mItemTemplate, mRewardTableTrans);
        item->ResetPose();
        item->SetActive(true);
        item->Require<Sprite>("Icon")->SetSpriteName(dress->DressId);
    }
    StartTask(CoReveal());
}

Task QZVUIDressReward::CoReveal() {
    co_await Seconds(kRevealDelay);
    mRewardTable->Reposition();
    const std::vector<Ref<Node>> items = mRewardTableTrans->Children();
    // The items are laid out first and shrunk to nothing before the table returns, so they stay
    // unseen until their own turn.
    for (const Ref<Node>& item : items) item->SetLocalScale(0);
    mRewardTableTrans->SetLocalPosition(mRewardTableOrgPos);
    co_await NextFrame();

    for (const Ref<Node>& item : items) {
        // The pop-in ends at the scale that it finds.
        item->SetLocalScale(1);
        QZVCommAnimation::CommAppearanceAni(item);
        // With three dresses, the third starts about 0.26 seconds after the first.
        co_await Seconds(kRevealInterval);
    }
}

}  // namespace lune
