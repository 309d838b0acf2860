/*
 * Keeps the daily sign-in in memory and in the store: the calendar position, whether today is
 * still due, and the current and longest streaks. Construction reads the stored values and the
 * reward table, newDay refreshes the state, and signIn pays one day and moves everything forward.
 * The streak depends on the previous sign-in date, so it is updated before today's date is stored.
 * signIn does not test mSignEnable, so its callers must.
 */
#include "economy/sign/sign_ctrl.h"

#include "core/bridge/sdk_helper.h"
#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "economy/dress/dress_manager.h"
#include "economy/premium/premium_model.h"
#include "engine/base/text.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

constexpr auto strSignDayNum = "SignDayNum";
constexpr auto strLastSignDate = "LastSignDate";
constexpr auto strContinuousSignDays = "ContinuousSignDays";
constexpr auto strMaxContinuousSignDays = "MaxContinuousSignDays";

/// Reported once an install, and only for its first streak.
struct StreakMilestone {
    int days;
    const char* event;
};
constexpr StreakMilestone kStreakMilestones[] = {{3, "L3"}, {7, "L7"}};

constexpr int kFirstWeekLoginsMilestone = 4;

std::string PaidDiamondsKey(int day) {
    return "SignDiamondDay" + std::to_string(day);
}

void EndCardsOnTheirLastDay(const std::string& today) {
    QZVPremiumModel& premium = QZVPremiumModel::Inst();
    if (premium.isWeekCardValid() && premium.getWeekCardLastDate() == today) premium.endWeekCard();
    if (premium.isMonthCardValid() && premium.getMonthCardLastDate() == today) premium.endMonthCard();
}

}  // namespace

QZVSignCtrl& QZVSignCtrl::shared() {
    // The first call runs init, which reads the store and the config, so both must be ready by
    // then.
    static QZVSignCtrl sQZVSignCtrl;
    return sQZVSignCtrl;
}

bool QZVSignCtrl::init() {
    newDay();
    for (const ConfigRow& row : Config().Rows("SignCfg")) {
        mRewardDiamondList.push_back({row.Int("day"), row.Int("diamond"), row.Int("type", 1)});
    }
    return true;
}

void QZVSignCtrl::newDay() {
    mContinuousSignDays = ReadContinuousSignDays();
    mMaxContinuousSignDays = ReadMaxContinuousSignDays();
    mSignedDay = Store().getIntDataByKey(strSignDayNum);

    // A missing or unreadable date counts as 0, which opens the sign-in. A date of today or later
    // leaves the flag as it was.
    if (TryParseInt(GetLastSignDate()).value_or(0) < QZVHelper::getCurDateValue()) mSignEnable = true;
    if (mSignedDay >= MAX_SIGN_DAY) {
        mSignedDay = 0;
        Store().setIntDataByKey(strSignDayNum, 0);
    }
}

void QZVSignCtrl::signIn() {
    // Without seven rows nothing is paid or saved, and the day stays due.
    if (std::ssize(mRewardDiamondList) < MAX_SIGN_DAY) return;
    const Transaction transaction;

    const int day = getSignedDay();
    const int reward = QZVPremiumModel::Inst().getNewDailyReward(getSignCfg(day).diamond);
    QZVPlayerData::Inst().IncDiamondWithoutMsg(reward);
    // Kept per calendar day, since a later change of membership would give another amount. The
    // next cycle overwrites it.
    Store().setIntDataByKey(PaidDiamondsKey(day), reward);

    const int today = QZVHelper::getCurDateValue();
    AdvanceStreak(today);

    mSignedDay = day;
    mSignEnable = false;
    Store().setIntDataByKey(strSignDayNum, mSignedDay);
    Store().setStrDataByKey(strLastSignDate, std::to_string(today));
    // Comes after the reward is worked out, so a card can still count on its last day.
    EndCardsOnTheirLastDay(std::to_string(today));
}

void QZVSignCtrl::AdvanceStreak(int today) {
    // By the calendar and not by 24 hours, which a daylight-saving change would stretch or cut short.
    const std::string yesterday = std::to_string(QZVHelper::getDate(today, -1));
    const std::string lastDate = GetLastSignDate();
    const bool isUnbroken = lastDate.empty() || lastDate == yesterday;
    // A first sign-in, with no stored date, counts as unbroken. A streak of 2 with a sign-in
    // yesterday becomes 3; after a gap it is 1, since today counts.
    mContinuousSignDays = isUnbroken ? mContinuousSignDays + 1 : 1;

    QZVSdkHelper& bridge = QZVSdkHelper::Inst();
    for (const auto& [days, event] : kStreakMilestones) {
        // After a break the count is 1, which matches no milestone, so the events are turned off
        // without being sent here.
        if (!isUnbroken) bridge.DisableFBEvent(event);
        if (mContinuousSignDays == days) bridge.TrySendFBStandardEvent(event);
    }
    if (StatsData::shared().LoginDays7SinceInstall() >= kFirstWeekLoginsMilestone) {
        bridge.TrySendFBStandardEvent("C7_4");
    }

    // Equalling the record changes nothing: after a best of 5, the dress manager is next told at
    // 6.
    if (mContinuousSignDays > mMaxContinuousSignDays) {
        mMaxContinuousSignDays = mContinuousSignDays;
        SaveMaxContinuousSignDays(mMaxContinuousSignDays);
        QZVDressManager::Inst().PlayerSign(mMaxContinuousSignDays);
    }
    SaveContinuousSignDays(mContinuousSignDays);
}

SignCfgData QZVSignCtrl::getSignCfg(int day) const {
    // Rows are found by position, day 1 first. A day outside the table gives a default row with 0
    // diamonds.
    return day >= 1 && day <= std::ssize(mRewardDiamondList) ? mRewardDiamondList[day - 1] : SignCfgData{};
}

int QZVSignCtrl::ReadSignedDiamond(int day) const {
    // Falls back on the table's amount when nothing is stored for that day.
    return Store().getIntDataByKey(PaidDiamondsKey(day), getSignCfg(day).diamond);
}

int QZVSignCtrl::ReadContinuousSignDays() const {
    return Store().getIntDataByKey(strContinuousSignDays);
}

void QZVSignCtrl::SaveContinuousSignDays(int days) {
    Store().setIntDataByKey(strContinuousSignDays, days);
}

int QZVSignCtrl::ReadMaxContinuousSignDays() const {
    return Store().getIntDataByKey(strMaxContinuousSignDays);
}

void QZVSignCtrl::SaveMaxContinuousSignDays(int days) {
    Store().setIntDataByKey(strMaxContinuousSignDays, days);
}

std::string QZVSignCtrl::GetLastSignDate() const {
    return Store().getStrDataByKey(strLastSignDate);
}

}  // namespace lune
