/*
 * Holds the balances in memory and writes their changes through to the store. OnInit has to run
 * first, because changes start from the loaded values. Diamonds move through ChangeDiamond, which
 * saves before it raises the event, so listeners find memory and store in agreement. Spending can
 * also lower the install day's minimum, from which a player type is derived on later days.
 */
#include "core/player_data.h"

#include <algorithm>
#include <limits>

#include "core/event.h"
#include "core/storage/def_sync_data.h"
#include "economy/offers/gift_model.h"
#include "economy/vip/vip_model.h"
#include "services/ads/ads_manager.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

// Tells a missing key from a saved 0.
constexpr int kNeverSaved = -1;
constexpr int kStartingDiamonds = 400;
constexpr int kNearlyOutOfDiamonds = 30;

/// Amounts also come from outside, and a huge credit must not wrap round into a debt.
int SumWithinRange(int balance, int change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped: 2147483647 + 1 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + change, Limits::min(), Limits::max()));
}

bool IsInstallDay() {
    return StatsData::shared().InstallDays() == 0;
}

}  // namespace

Task QZVPlayerData::OnInit() {
    mDiamond = ReadDiamond();
    mVipCoin = ReadVipCoin();
    mVipLevel = ReadVipLevel();
    mIsActive = ReadActiveTime() != 0;
    mFirstDayMinDiamonds = readFirstDayMinDiamonds();
    // Without a saved minimum the current balance is the starting point, so mDiamond must be read
    // before this. A new player begins at 400.
    if (mFirstDayMinDiamonds < 0) {
        mFirstDayMinDiamonds = mDiamond;
        saveFirstDayMinDiamonds(mDiamond);
    }
    co_return;
}

void QZVPlayerData::ChangeDiamond(int change, bool sendMsg) {
    const int before = mDiamond;
    mDiamond = SumWithinRange(before, change);
    SaveDiamond(mDiamond);
    if (sendMsg) QZVEvent::DiamondChangeEvent.Raise(before, mDiamond);
}

void QZVPlayerData::AnnounceCredit(int num) const {
    // The old balance is worked out backwards: after a silent credit of 50 to 400, this raises 400
    // and 450.
    QZVEvent::DiamondChangeEvent.Raise(mDiamond - num, mDiamond);
}

void QZVPlayerData::IncDiamond(int num, bool sendMsg) {
    if (num != 0) ChangeDiamond(num, sendMsg);
}

bool QZVPlayerData::DecDiamond(int num, bool sendMsg) {
    // A price equal to the balance passes and leaves 0.
    if (mDiamond < num) return false;
    ChangeDiamond(-num, sendMsg);
    QZVAdsManager::Inst().checkFirstTriggerRewardVideo();
    QZVGiftModel::Inst().checkDiamondBelowPoint();
    checkFirstDayMinDiamonds();
    return true;
}

int QZVPlayerData::ReadDiamond() {
    const int saved = Store().getIntDataByKey(DIAMOND_DB_KEY, kNeverSaved);
    if (saved != kNeverSaved) return saved;
    // Saved at once, so the next read finds a balance instead of granting again.
    SaveDiamond(kStartingDiamonds);
    return kStartingDiamonds;
}

void QZVPlayerData::SaveDiamond(int diamond) {
    Store().setIntDataByKey(DIAMOND_DB_KEY, diamond);
}

void QZVPlayerData::IncVipCoin(int incNum) {
    if (incNum == 0) return;
    const int preVipCoin = mVipCoin;
    mVipCoin = SumWithinRange(mVipCoin, incNum);
    SaveVipCoin(mVipCoin);

    const int preLv = mVipLevel;
    const int curLv = QZVVipModel::Inst().GetVipLevelWithVipCoin(mVipCoin);
    // Tier and coins are both saved before either event goes out, the tier event first. When the
    // tier is unchanged only the coin event is raised, with preLv equal to curLv.
    if (curLv != preLv) {
        mVipLevel = curLv;
        SaveVipLevel(curLv);
        QZVEvent::VipLevelChangeEvent.Raise(preLv, curLv, preVipCoin, mVipCoin);
    }
    QZVEvent::VipCoinChangeEvent.Raise(preLv, curLv, preVipCoin, mVipCoin);
}

bool QZVPlayerData::DecVipVoin(int decNum) {
    if (decNum == 0) return true;
    if (decNum > mVipCoin) return false;
    mVipCoin -= decNum;
    SaveVipCoin(mVipCoin);
    return true;
}

int QZVPlayerData::ReadVipCoin() const {
    return Store().getIntDataByKey(VIPCOIN_DB_KEY);
}

void QZVPlayerData::SaveVipCoin(int num) {
    Store().setIntDataByKey(VIPCOIN_DB_KEY, num);
}

int QZVPlayerData::ReadVipLevel() const {
    return Store().getIntDataByKey(VIPLEVEL_DB_KEY);
}

void QZVPlayerData::SaveVipLevel(int vipLevel) {
    Store().setIntDataByKey(VIPLEVEL_DB_KEY, vipLevel);
}

int64_t QZVPlayerData::ReadActiveTime() const {
    return Store().getLongDataByKey(ACTIVE_TIME_DB_KEY);
}

void QZVPlayerData::SaveActiveTime(int64_t activeTime) {
    // mIsActive is set in OnInit and not here, so during a first run each call replaces the time
    // saved before.
    if (!mIsActive) Store().setLongDataByKey(ACTIVE_TIME_DB_KEY, activeTime);
}

void QZVPlayerData::checkFirstDayMinDiamonds() {
    // Only a new low on the install day counts: a spend from 400 down to 20 records 20, and a
    // later credit up to 120 leaves it there.
    if (!IsInstallDay() || mDiamond >= mFirstDayMinDiamonds) return;
    mFirstDayMinDiamonds = mDiamond;
    saveFirstDayMinDiamonds(mDiamond);
}

int QZVPlayerData::readFirstDayMinDiamonds() const {
    return Store().getIntDataByKey(FIRST_DAY_MIN_DIAMONDS_KEY, kNeverSaved);
}

void QZVPlayerData::saveFirstDayMinDiamonds(int diamonds) {
    Store().setIntDataByKey(FIRST_DAY_MIN_DIAMONDS_KEY, diamonds);
}

int QZVPlayerData::getTypeByFirstDayMinDiamonds() const {
    if (IsInstallDay()) return 0;
    // A minimum of 29 gives 1, 30 and 399 give 2, and 400 gives 3.
    if (mFirstDayMinDiamonds < kNearlyOutOfDiamonds) return 1;
    return mFirstDayMinDiamonds >= kStartingDiamonds ? 3 : 2;
}

}  // namespace lune
