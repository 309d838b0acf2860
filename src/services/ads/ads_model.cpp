/*
 * Loads the ad configuration into memory and keeps the ad counters, dates and flags in the
 * key-value store. OnInit fills the reward data, the tiers and the rule lists, which are then
 * handed out as const references. Saved values are not cached: each getter goes through Read and
 * each setter through Save, so a change is visible to the next reader. Apart from the day change
 * of the occasion counts, resetting daily values is left to QZVAdsManager.
 */
#include "services/ads/ads_model.h"

#include <fmt/core.h>

#include "core/bridge/sdk_helper.h"
#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/text.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

// These strings name data already saved on players' devices. Changing one makes its value read as
// the fallback, so a player could lose the ad removal or be given a new rule flag.
constexpr const char* kNoAds = "NoAdsKey";
constexpr const char* kStartUpDate = "RewardVideoStartUpDate";
constexpr const char* kSuccessDate = "WatchRewardVideoSuccessTime";
constexpr const char* kVideoCount = "RewardVideoCount";
constexpr const char* kVideoTestFlag = "RewardVideoABTestFlag";
constexpr const char* kActiveParam = "RewardVideoActiveParam";
constexpr const char* kVideoState = "RewardVideoState";
constexpr const char* kIncActiveParamDate = "TriggerIncActiveParamDate";
constexpr const char* kActiveParamStartDate = "TriggerActiveParamStartDate";
constexpr const char* kOccasionsToday = "AdsRuleTotalTimesToday";
constexpr const char* kOccasionsLast = "AdsRuleTotalTimesLast";
constexpr const char* kOccasionsDate = "LastCalcTotalTimesDate";
constexpr const char* kRuleFlag = "AdsRuleFlag";

/// Fresh installs get this rule flag or one of the two after it.
constexpr int kFirstRuleFlag = 4;

// With the default fallback, a key never saved reads as 0, which the callers take as "no", "none
// yet" or "never".
int Read(const std::string& key, int fallback = 0) {
    return Store().getIntDataByKey(key, fallback);
}

void Save(const std::string& key, int value) {
    Store().setIntDataByKey(key, value);
}

// Each multiple has a count of its own: 2 gives "RewardVideoMutilTimesToday2". The spelling is
// part of the saved key and has to stay.
std::string MultipleCountKey(int times) {
    return fmt::format("RewardVideoMutilTimesToday{0}", times);
}

RewardVideoData LoadRewardVideoData() {
    const ConfigRow row = Config().Row("RewardVideoCfg");
    // Designated initialisers must follow the order in which the struct declares its fields, or
    // this does not compile.
    return {
        .ActiveDay = row.Int("ActiveDay"),
        .PayMoney = row.Float("PayMoney"),
        .LeftDiamond = row.Int("LeftDiamond"),
        .CDTime = row.Float("CDTime"),
        .DisappearCount = row.Int("DisappearCount"),
        .NextCDTime = row.Float("NextCDTime"),
        .RewardDiamond = row.Int("RewardDiamond"),
        .TriggerActive = row.Int("TriggerActive"),
        .MaxDoubleTimes = row.Int("MaxDoubleTimes"),
        .MaxTripleTimes = row.Int("MaxTripleTimes"),
        .WrongTriggerBoard = row.Int("WrongTriggerBoard"),
    };
}

// Row order is kept, because updateRewardVideoMultiple takes the first tier that covers the day.
// The fallback of -1 makes a tier without a last day open-ended.
std::vector<RewardVideoMultipleData> LoadRewardTiers() {
    std::vector<RewardVideoMultipleData> tiers;
    for (const ConfigRow& row : Config().Rows("RewardVideoMutilpleCfg")) {
        tiers.push_back({
            .no = row.Int("no"),
            .activeMinDays = row.Int("activeMinDays"),
            .activeMaxDays = row.Int("activeMaxDays", -1),
            .watchReward = row.Int("watchReward"),
            .doubleScale = row.Int("doubleScale"),
            .tripleScale = row.Int("tripleScale"),
        });
    }
    return tiers;
}

/// A malformed cell is an empty list: half of one would put its numbers on the wrong days.
std::vector<int> ParseRuleCell(const std::string& cell) {
    std::vector<int> numbers;
    for (const auto& part : Split(cell, ',')) {
        const std::optional<int> number = TryParseInt(part);
        // "10,x,30" therefore gives no numbers at all. The manager then finds no entry for any day
        // and shows no ads under the rule, where dropping only the "x" would have moved 30 to the
        // day before.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

Task QZVAdsModel::OnInit() {
    mRewardVideoData = LoadRewardVideoData();
    mRewardVideoMutilpleList = LoadRewardTiers();
    // Closes the previous day's count at launch, so the manager's share is worked out from a
    // finished day.
    CheckDateChange();
    initNewAdsRuleCfg();
    co_return;
}

void QZVAdsModel::initNewAdsRuleCfg() {
    // The fallback of -1 tells "never assigned" apart from 0, which is a real answer: not in the
    // rule.
    int flag = Read(kRuleFlag, -1);
    if (flag < 0) {
        // A new install gets 4, 5 or 6 with equal weight. An install that already existed gets 0,
        // for which IsUseAdsRule is false. The result is saved, so this choice is made once.
        flag = StatsData::shared().IsAppInstall() ? kFirstRuleFlag + QZVHelper::GetRandomByWeight({1, 1, 1}) : 0;
        Save(kRuleFlag, flag);
    }
    mAdsRuleData.abTestFlag = flag;

    // If two rows carry the flag, the later one replaces the lists of the earlier. If none does,
    // the lists stay empty and the rule shows nothing.
    for (const ConfigRow& row : Config().Rows("AdsRuleCfg")) {
        if (row.Int("abTestFlag") != flag) continue;
        mAdsRuleData.appearDay = ParseRuleCell(row.Str("appearDay"));
        mAdsRuleData.expectAdsShowNum = ParseRuleCell(row.Str("expectAdsShowNum"));
        mAdsRuleData.showScale1 = ParseRuleCell(row.Str("showScale1"));
        mAdsRuleData.showScale2 = ParseRuleCell(row.Str("showScale2"));
        mAdsRuleData.showScale3 = ParseRuleCell(row.Str("showScale3"));
    }
}

void QZVAdsModel::CheckDateChange() {
    const int today = QZVHelper::getCurDateValue();
    // On the same day, or with the clock set back, the counts simply go on.
    if (Read(kOccasionsDate) >= today) return;
    Save(kOccasionsDate, today);
    // Has to come before the reset to 0. With 12 occasions counted, the last day's total becomes
    // 12 and today starts at 0. After a break of several days the 12 still comes from the last day
    // counted, not from yesterday.
    SaveAdsRuleTotalTimesLast(ReadAdsRuleTotalTimesToday());
    SaveAdsRuleTotalTimesToday(0);
}

// Does not check the date itself, so on a new day CheckDateChange must run first or the occasion
// is added to the old day.
void QZVAdsModel::IncAdsRuleTotalTimesToday() {
    SaveAdsRuleTotalTimesToday(ReadAdsRuleTotalTimesToday() + 1);
}

bool QZVAdsModel::ReadIsNoAds() const {
    return Read(kNoAds) != 0;
}

void QZVAdsModel::SaveNoAdsState(int state) {
    // Only a positive state notifies the SDK helper; saving 0 changes the stored value alone.
    if (state > 0) QZVSdkHelper::Inst().UpdateAdsStatus();
    Save(kNoAds, state);
}

int QZVAdsModel::ReadRewardVideoStartUpTime() const {
    return Read(kStartUpDate);
}

// Reward tiers count their days from this date, so moving it would send the player back to the
// first tier. Callers may call it again freely.
void QZVAdsModel::SaveRewardVideoStartUpTime(int date) {
    if (ReadRewardVideoStartUpTime() == 0) Save(kStartUpDate, date);
}

// Returns the saved number without looking at the date; resetRewardVideoMutilTimes in the manager
// is what clears it.
int QZVAdsModel::readRewardVideoMutilTimesToday(int times) const {
    return Read(MultipleCountKey(times));
}

void QZVAdsModel::saveRewardVideoMutilTimesToday(int times, int num) {
    Save(MultipleCountKey(times), num);
}

// Also holds the day of the last reset, since the manager writes it when it clears the daily
// counts.
int QZVAdsModel::ReadRewardVideoSuccessTime() const {
    return Read(kSuccessDate);
}

void QZVAdsModel::SaveRewardVideoSuccessTime(int successTime) {
    Save(kSuccessDate, successTime);
}

int QZVAdsModel::ReadRewardVideoCount() const {
    return Read(kVideoCount);
}

void QZVAdsModel::SaveRewardVideoCount(int count) {
    Save(kVideoCount, count);
}

// An install with nothing saved reads as group 0, which is a valid group.
int QZVAdsModel::ReadRewardVideoABTestFlag() const {
    return Read(kVideoTestFlag);
}

void QZVAdsModel::SaveRewardVideoABTestFlag(int flag) {
    Save(kVideoTestFlag, flag);
}

int QZVAdsModel::readRewardVideoActiveParam() const {
    return Read(kActiveParam);
}

// The manager writes 0 here once the count has reached TriggerActive, so that the count starts
// over.
void QZVAdsModel::saveRewardVideoActiveParam(int param) {
    Save(kActiveParam, param);
}

int QZVAdsModel::ReadRewardVideoState() const {
    return Read(kVideoState);
}

void QZVAdsModel::SaveRewardVideoState(int state) {
    Save(kVideoState, state);
}

int QZVAdsModel::ReadTriggerIncActiveParamDate() const {
    return Read(kIncActiveParamDate);
}

void QZVAdsModel::SaveTriggerIncActiveParamDate(int date) {
    Save(kIncActiveParamDate, date);
}

int QZVAdsModel::ReadTriggerActiveParamStartDate() const {
    return Read(kActiveParamStartDate);
}

void QZVAdsModel::SaveTriggerActiveParamStartDate(int date) {
    Save(kActiveParamStartDate, date);
}

int QZVAdsModel::ReadAdsRuleTotalTimesToday() const {
    return Read(kOccasionsToday);
}

void QZVAdsModel::SaveAdsRuleTotalTimesToday(int times) {
    Save(kOccasionsToday, times);
}

// The divisor in getAdsShowScale. It is 0 until a day with occasions has been closed, and the
// caller must allow for that.
int QZVAdsModel::ReadAdsRuleTotalTimesLast() const {
    return Read(kOccasionsLast);
}

void QZVAdsModel::SaveAdsRuleTotalTimesLast(int times) {
    Save(kOccasionsLast, times);
}

}  // namespace lune
