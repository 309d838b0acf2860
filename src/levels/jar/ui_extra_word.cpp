/*
 * Shows how full the jar of extra words is and pays out its diamonds, with a bonus on the share
 * route. Both routes meet in EmptyJar, which asks the level model for the reward; the display is
 * renewed later, when the ReceivedExtraWordReward event arrives. Three flags carry the state of a
 * share between the click, the answer and that event. The event handlers are attached only while
 * the board is open.
 */
#include "levels/jar/ui_extra_word.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/bridge/sdk_helper.h"
#include "core/config/path.h"
#include "core/event.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "economy/diamond_flight.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/screen/ui_level.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

constexpr const char* kInvitation = "Come and play this free word game of the tibbo theme!Challenge your vocabulary!";
constexpr DiamondFlight kPayoutFlight{1, {100, -100, 0}};

}  // namespace

REGISTER_CLASS(QZVUIExtraWord) {
    METHOD(OnCloseBtnClick);
    METHOD(OnCollectBtnClick);
    METHOD(OnCollectShareBtnClick);
    METHOD(OnWordCollectedBtnClick);
    METHOD(OnHelpBtnClick);
}

void QZVUIExtraWord::OnInit() {
    mBtnCloseObj = BindButton("Board/BtnClose", "OnCloseBtnClick");
    mBtnCollect = BindButton("Board/Collect/BtnCollect", "OnCollectBtnClick");
    mBtnCollectShare = BindButton("Board/Collect/BtnShare", "OnCollectShareBtnClick");
    mBtnWordCollected = BindButton("Board/BtnCollected", "OnWordCollectedBtnClick");
    mBtnHelpObj = BindButton("Board/BtnHelp", "OnHelpBtnClick");
    mCollectObj = QZVGetChild("Board/Collect");
    mLabelShareDiamond = QZVGetChild<Label>("Board/Collect/Label");
    mLabelDiamond = QZVGetChild<Label>("Board/LabelNext/LabelDiamond");
    mLabelProgress1 = QZVGetChild<Label>("Board/LabelProgress");
    mLabelProgress2 = QZVGetChild<Label>("Board/LabelProgress2");
    mProgressBar = QZVGetChild<ProgressBar>("Board/ProgressBar");
}

void QZVUIExtraWord::OnUnInit() {
    for (const Ref<Node>& button : {mBtnCloseObj, mBtnCollect, mBtnCollectShare, mBtnWordCollected, mBtnHelpObj}) {
        DelOnClickWithAnimation(button);
    }
}

void QZVUIExtraWord::OnOpen(const ArgList& /*args*/) {
    updateView();
    mIsClickShare = mIsGetReward = false;
    Listen(true);
    QZVCommAnimation::CommAppearanceAni(QZVGetChild("Board"));
}

void QZVUIExtraWord::OnClose() {
    Listen(false);
}

// Adding and removing go through the same list, so a handler added here is also removed when the
// board closes. Each call with true needs one with false, or the events would keep calling a
// closed board.
void QZVUIExtraWord::Listen(bool listen) {
    const auto link = [&](auto& event, auto method) { listen ? event.Add(this, method) : event.Remove(this, method); };
    link(QZVEvent::ReceivedExtraWordReward, &Self::OnReceivedExtraWordReward);
    link(QZVEvent::AskFriendEnd, &Self::OnAskFriendEnd);
    // The cast picks the OnFocus without parameters, because the using declaration in the class
    // brings in the base's overloads of that name as well.
    link(QZVEvent::GetFocusEvent, static_cast<void (Self::*)()>(&Self::OnFocus));
}

void QZVUIExtraWord::updateView() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    mLabelDiamond->SetText(std::to_string(levels.mExtraWordDiamond));
    mLabelShareDiamond->SetText(fmt::format("+{}", levels.mExtraWordShareDiamond));
    updateProgress();
    updateBtnVisible();
}

void QZVUIExtraWord::updateProgress() {
    const int words = QZVLevelModel::Inst().ReadTotalFinishExtraWord();
    const int jarSize = QZVLevelModel::Inst().mExtraWordRewardCount;
    const std::string progress = fmt::format("{}/{}", words, jarSize);
    mLabelProgress1->SetText(progress);
    mLabelProgress2->SetText(progress);
    // The bar stops at full while the label shows the true count: with a jar size of 10, 5 words
    // give 0.5, and 12 words give 1 beside "12/10". A jar size of 0 also gives 1, without a
    // division.
    mProgressBar->SetValue(words < jarSize ? static_cast<float>(words) / static_cast<float>(jarSize) : 1);
}

void QZVUIExtraWord::updateBtnVisible() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    mCollectObj->SetActive(levels.ReadTotalFinishExtraWord() >= levels.mExtraWordRewardCount);
}

void QZVUIExtraWord::OnCollectBtnClick() {
    // Clears what an earlier share left behind, or its bonus would be added to the amount
    // announced for this plain payout.
    mIsShareSuccess = false;
    EmptyJar();
}

void QZVUIExtraWord::OnCollectShareBtnClick() {
    mIsShareSuccess = mIsGetReward = false;
    // Set before the share sheet is asked for, so that an answer that comes back at once is
    // accepted.
    mIsClickShare = true;
    QZVSdkHelper::Inst().AskFriend(QZVPath::mSettingPath + "Data/word.jpg", kInvitation);
}

/// Some share sheets never answer, so coming back to the game counts as a success.
void QZVUIExtraWord::OnFocus() {
    OnAskFriendEnd(true);
}

void QZVUIExtraWord::OnAskFriendEnd(bool isSuccess) {
    // The answer and the return of the focus both lead here, and only the first of them pays.
    if (!mIsClickShare || mIsGetReward) return;
    // Marked before anything is paid, so that an event raised during the payout cannot pay a
    // second time.
    mIsGetReward = true;
    mIsShareSuccess = isSuccess;

    // Lives to the end of the method, so the bonus and the emptying of the jar belong to one
    // transaction.
    const Transaction transaction;
    QZVPlayerData::Inst().IncDiamondWithoutMsg(QZVLevelModel::Inst().mExtraWordShareDiamond);
    EmptyJar();
}

void QZVUIExtraWord::EmptyJar() {
    QZVLevelModel::Inst().GetExtraWordRewardDiamond();
    // The bottle belongs to the level screen, so its animation is asked for only while that screen
    // is open.
    if (IsOpen<QZVUILevel>()) Boards().CallUIMethod<QZVUILevel>("ClearBottleAni");
}

void QZVUIExtraWord::OnReceivedExtraWordReward() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    // With 10 diamonds for the jar and 5 for sharing, a successful share announces 15 and a plain
    // collect 10. The sum is copied into the callback, so a later change of the flags cannot alter
    // it.
    const int diamonds = levels.mExtraWordDiamond + (mIsShareSuccess ? levels.mExtraWordShareDiamond : 0);
    kPayoutFlight.ToLevelCounter(QZVGetChild("Board/LabelNext/Sprite"),
                                 [diamonds] { QZVPlayerData::Inst().AnnounceCredit(diamonds); });
    updateProgress();
    // The word count is read again here, so the buttons stay if enough words are left for another
    // payout.
    updateBtnVisible();
}

}  // namespace lune
