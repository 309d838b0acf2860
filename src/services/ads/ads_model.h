#pragma once

#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// When rewarded video is first offered, and how many multiplied payouts a day allows.
struct RewardVideoData {
    int ActiveDay = 0;
    float PayMoney = 0;
    int LeftDiamond = 0;
    float CDTime = 0;
    int DisappearCount = 0;
    float NextCDTime = 0;
    int RewardDiamond = 0;
    int TriggerActive = 0;
    int MaxDoubleTimes = 0;
    int MaxTripleTimes = 0;
    int WrongTriggerBoard = 0;
};

/// A reward tier: what a video pays over a range of days, and the odds (one in so many) of a multiple.
struct RewardVideoMultipleData {
    int no = 0;
    int activeMinDays = 0;
    int activeMaxDays = -1;  ///< Negative for an open-ended tier.
    int watchReward = 0;
    int doubleScale = 0;
    int tripleScale = 0;
};

/// The ads rule of one test group.
struct AdsRuleData {
    int abTestFlag = 0;
    std::vector<int> appearDay;
    std::vector<int> expectAdsShowNum;
    std::vector<int> showScale1;
    std::vector<int> showScale2;
    std::vector<int> showScale3;
};

/// The ad configuration and every saved ad counter and flag. Dates are local yyyyMMdd numbers, 0 for never.
class QZVAdsModel : public QZVIModule, public Singleton<QZVAdsModel> {
public:
    Task OnInit() override;

    const RewardVideoData& GetRewardData() const { return mRewardVideoData; }
    const std::vector<RewardVideoMultipleData>& GetRewardVideoMultipleData() const { return mRewardVideoMutilpleList; }
    const AdsRuleData& GetAdsRuleData() const { return mAdsRuleData; }
    bool IsUseAdsRule() const { return mAdsRuleData.abTestFlag > 0; }

    /// The one test of whether the player has had the ads removed.
    bool ReadIsNoAds() const;
    void SaveNoAdsState(int state);

    int ReadRewardVideoStartUpTime() const;
    /// Only the first date is kept.
    void SaveRewardVideoStartUpTime(int date);
    int ReadRewardVideoSuccessTime() const;
    void SaveRewardVideoSuccessTime(int successTime);
    int ReadRewardVideoCount() const;
    void SaveRewardVideoCount(int count);
    /// How many payouts at the multiple `times` count against today's limit.
    int readRewardVideoMutilTimesToday(int times) const;
    void saveRewardVideoMutilTimesToday(int times, int num);
    int ReadRewardVideoABTestFlag() const;
    void SaveRewardVideoABTestFlag(int flag);
    int readRewardVideoActiveParam() const;
    void saveRewardVideoActiveParam(int param);
    int ReadRewardVideoState() const;
    void SaveRewardVideoState(int state);
    int ReadTriggerIncActiveParamDate() const;
    void SaveTriggerIncActiveParamDate(int date);
    int ReadTriggerActiveParamStartDate() const;
    void SaveTriggerActiveParamStartDate(int date);

    /// Counts one occasion on which an interstitial could have been shown.
    void IncAdsRuleTotalTimesToday();
    int ReadAdsRuleTotalTimesToday() const;
    void SaveAdsRuleTotalTimesToday(int times);
    int ReadAdsRuleTotalTimesLast() const;
    void SaveAdsRuleTotalTimesLast(int times);
    /// On a new day, today's count of occasions becomes the last day's.
    void CheckDateChange();

private:
    void initNewAdsRuleCfg();

    RewardVideoData mRewardVideoData;
    std::vector<RewardVideoMultipleData> mRewardVideoMutilpleList;
    AdsRuleData mAdsRuleData;
};

}  // namespace lune
