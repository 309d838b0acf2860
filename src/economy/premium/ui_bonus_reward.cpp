/*
 * Credits the day's card diamonds as the board opens and leaves the show for when the player goes.
 * OnOpen sums the reward, draws the cards and books the diamonds without a message; either button
 * then starts CoClose, which flies them to the level's counter, announces them and closes. The
 * player therefore has the diamonds even if the flight does not take place.
 */
#include "economy/premium/ui_bonus_reward.h"

#include <fmt/format.h>

#include <numeric>
#include <vector>

#include "core/audio_manager.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "economy/diamond_flight.h"
#include "economy/premium/premium_model.h"
#include "economy/sign/sign_ctrl.h"
#include "economy/store/store_banner.h"
#include "engine/base/text.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"

namespace lune {
namespace {

// The totals 30 and 7 are part of the texts, so cards configured with other lengths need other
// texts here.
constexpr auto kMonthDaysLeft = "[579131FF]MONTH BONUS: left [C77824]{0}/30[-] days[-]";
constexpr auto kWeekDaysLeft = "[579131FF]WEEKLY BONUS: left [C77824]{0}/7[-] days[-]";

std::string BonusPicture(bool hasMonthCard, bool hasWeekCard) {
    if (!hasMonthCard) return "bonus_diamond3";
    return hasWeekCard ? "bonus_diamond1" : "bonus_diamond2";
}

}  // namespace

REGISTER_CLASS(QZVUIBonusReward) {
    FIELD(mBoard);
    FIELD(mIcon);
    FIELD(mRewardLabel);
    FIELD(mMonthLabel);
    FIELD(mWeekLabel);
    FIELD(mBonusLayout);
    FIELD(mRewardLayout);
    FIELD(mFlyDiamond);
    FIELD(mBanner);
    METHOD(OnGetBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIBonusReward::OnOpen(const ArgList&) {
    SumUpReward();
    ShowCards();
    // IsReceiveCardRewardToday is not asked here, so whoever opens the board has to ask it first.
    // The credit and the day's mark share one transaction, to keep them from being stored apart.
    if (mReward > 0) {
        const Transaction transaction;
        QZVPlayerData::Inst().IncDiamondWithoutMsg(mReward);
        QZVPremiumModel::Inst().SaveReceiveCardRewardToday();
    }
    mBanner->Init(StoreBannerType::eStore, StoreBannerPlace::eBonusReward, mUIName);
}

void QZVUIBonusReward::OnClose() {
    // Both members go back to their starting values, so the next opening finds the button working
    // again.
    mReward = 0;
    mCanClick = true;
    if (QZVSignCtrl::shared().mSignEnable) Open("Sign");
    mBanner->Clear();
}

void QZVUIBonusReward::SumUpReward() {
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    std::vector<int> rewards;
    if (premium.isMonthCardValid()) rewards.push_back(premium.GetRewardMonth());
    if (premium.isWeekCardValid()) rewards.push_back(premium.GetRewardWeek());
    mReward = std::accumulate(rewards.begin(), rewards.end(), 0);
    // The label shows the parts and mReward holds the sum: 50 and 20 read "50 + 20" and pay 70.
    // With no valid card the list is empty and the sum is 0.
    mRewardLabel->SetText(Join(rewards, " + "));
    mRewardLayout->Reposition();
}

void QZVUIBonusReward::ShowCards() {
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    mMonthLabel->Owner().SetActive(premium.isMonthCardValid());
    mMonthLabel->SetText(fmt::format(kMonthDaysLeft, premium.getMonthCardLeftDays()));
    mWeekLabel->Owner().SetActive(premium.isWeekCardValid());
    mWeekLabel->SetText(fmt::format(kWeekDaysLeft, premium.getWeekCardLeftDays()));
    // The layout is arranged only after both lines have been switched on or off, so it works from
    // the final set.
    mBonusLayout->Reposition();
    mIcon->LoadTexture("Textures/Box/" + BonusPicture(premium.isMonthCardValid(), premium.isWeekCardValid()));
}

void QZVUIBonusReward::OnGetBtnClick() {
    if (mCanClick) StartTask(CoClose());
}

Task QZVUIBonusReward::CoClose() {
    // The flag drops before the first wait; a second click during the flight would otherwise
    // announce and close again.
    mCanClick = false;
    // The flight ends at the level's counter, so without an open Level both it and the
    // announcement are skipped.
    if (mReward > 0 && IsOpen("Level")) {
        co_await kSweepingFlight.CoToLevelCounter(mFlyDiamond, mBoard->Position());
        QZVPlayerData::Inst().AnnounceCredit(mReward);
        QZVAudioManager::Inst().PlaySound("Diamond");
    }
    Close();
}

}  // namespace lune
