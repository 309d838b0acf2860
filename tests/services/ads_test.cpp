/*
 * Checks when ads may appear and what watching them pays. The tests set progress, payments and
 * dates in the store, start the ad models, and then ask the manager, whose calls to the ad
 * platform can be read from the call log. Most of the rules run on a small configuration without
 * chance in it; the Shipped tests run on the configuration that the fixture finds by default and
 * therefore check only its shape and loose bounds. The last tests cover the promotional video,
 * which has its own daily and lasting limits.
 */
#include <gmock/gmock.h>

#include "core/event.h"
#include "core/player_data.h"
#include "levels/play/game_time_model.h"
#include "levels/play/level_manager.h"
#include "modes/little_game_model.h"
#include "platform/call_log.h"
#include "platform/clients/ad_client.h"
#include "platform/later.h"
#include "services/ads/ads_manager.h"
#include "services/ads/game_ads.h"
#include "services/ads/game_ads_video_model.h"
#include "services/ads/iron_source_ads.h"
#include "support/model_test.h"

namespace lune {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

/// Rates of 0 and 1 and odds of one in one take the chance out of the rules.
constexpr const char* kConfig = R"({
    "AdsAppearCfg": [{"LevelNum": 1, "Rate0": 1}, {"LevelNum": 20, "Rate0": 0, "Rate3": 1}, {"LevelNum": 50, "Rate3": 0}],
    "RewardVideoCfg": [{"TriggerActive": 1, "LeftDiamond": 40, "MaxDoubleTimes": 2, "MaxTripleTimes": 1}],
    "RewardVideoMutilpleCfg": [
        {"activeMinDays": 0, "activeMaxDays": 1, "watchReward": 10, "doubleScale": 1, "tripleScale": 1},
        {"activeMinDays": 2, "watchReward": 5}],
    "AdsRuleCfg": [{"abTestFlag": 4, "appearDay": "0,1,9", "expectAdsShowNum": "1,2,3,4",
                    "showScale1": "10,20,30,40,50,60,70,80", "showScale2": "5,five"}]
})";

// Puts the small configuration in place before a test body runs, so that models started later read
// it. The two references give the tests the same manager and wallet that the game code uses.
class AdsTest : public ModelTest {
protected:
    AdsTest() { UseConfig(kConfig); }

    // Delivering the pending answers after the start completes what the ad client was asked for,
    // so that a test begins with the ads ready. A test that needs a stored value at start-up must
    // write it before this call.
    static void StartAds() {
        Start<QZVPlayerData, GameAds, QZVAdsModel, QZVAdsManager, IronSourceAds>();
        DeliverAnswers();
    }

    /// The diamonds that one watched video brings.
    int WatchVideo() {
        // Paying goes straight into the wallet, so the reward is measured as a difference and does
        // not depend on the diamonds held before.
        const int before = mWallet.mDiamond;
        mAds.OnWatchRewardVideoSuccess("");
        return mWallet.mDiamond - before;
    }

    QZVAdsManager& mAds = QZVAdsManager::Inst();
    QZVPlayerData& mWallet = QZVPlayerData::Inst();
};

TEST_F(AdsTest, InterstitialWaitsForFiveLevelsAndAMinuteOfPlay) {
    StartAds();
    // Four finished levels are one too few, even for a return from home, which is spared the
    // waiting time.
    Store().setIntDataByKey("FINISH_LEVEL", 4);
    EXPECT_FALSE(mAds.TryShowAds(PopAdsType::eNormal, true));
    Store().setIntDataByKey("FINISH_LEVEL", 5);
    // 59 seconds fall short and the one added below makes the full 60, which pins the limit
    // exactly.
    mAds.addWaitInterval(59);
    EXPECT_FALSE(mAds.TryShowAds(PopAdsType::eBack, false));
    mAds.addWaitInterval(1);
    // Levels and waiting time are now sufficient, so the refusal can come only from the empty
    // stock.
    AdClient::Inst().SetInStock(false);
    EXPECT_FALSE(mAds.TryShowAds(PopAdsType::eBack, false));
    EXPECT_THAT(CallLog::Take(), Not(Contains("Ads.ShowInterstitial()")));

    AdClient::Inst().SetInStock(true);
    // No waiting time is added after the refused attempt, so this also shows that a refusal does
    // not use up the minute already gathered.
    EXPECT_TRUE(mAds.TryShowAds(PopAdsType::eBack, false));
    EXPECT_THAT(CallLog::Take(), Contains("Ads.ShowInterstitial()"));
}

TEST_F(AdsTest, ReturnFromHomeSkipsTheWaitButSparesSideModes) {
    Store().setIntDataByKey("FINISH_LEVEL", 5);
    StartAds();
    // The flag is static and outlives the test, so it has to be set back to false; the second half
    // of the test does so.
    QZVLittleGameModel::mIsPlayingLittleGame = true;
    EXPECT_FALSE(mAds.TryShowAds(PopAdsType::eNormal, true));
    QZVLittleGameModel::mIsPlayingLittleGame = false;
    EXPECT_TRUE(mAds.TryShowAds(PopAdsType::eNormal, true));
}

TEST_F(AdsTest, BannerIsRequestedOnceAndRemovedAdsStayAway) {
    Store().setIntDataByKey("FINISH_LEVEL", 5);
    StartAds();
    EXPECT_TRUE(mAds.TryShowBannerAds());
    EXPECT_TRUE(mAds.TryShowBannerAds());
    // Both calls report success, but the second finds the banner already requested. Taking the log
    // also empties it for the exact match below.
    EXPECT_THAT(CallLog::Take(), Contains(StartsWith("Ads.LoadBanner")).Times(1));

    QZVAdsModel::Inst().SaveNoAdsState(1);
    mAds.HideBannerAds();
    EXPECT_FALSE(mAds.TryShowBannerAds());
    EXPECT_FALSE(mAds.TryShowAds(PopAdsType::eNormal, true));
    // The exact match proves that neither refused attempt reached the ad platform.
    EXPECT_THAT(CallLog::Take(), testing::ElementsAre("Ads.HideBanner()"));
}

TEST_F(AdsTest, AppearRateComesFromTheHighestRowReachedAndTheLastDayColumn) {
    Store().setIntDataByKey("StatsGameDays", 5);
    StartAds();
    // Day 5 lies past the day columns, so the last one, Rate3, decides. Level 0 is below the first
    // row; 20 and 49 both use the row for 20, whose Rate3 is 1 although its Rate0 is 0; 50 moves
    // on to a Rate3 of 0.
    for (const auto& [finishedLevel, appears] : {std::pair{0, false}, {20, true}, {49, true}, {50, false}}) {
        Store().setIntDataByKey("FINISH_LEVEL", finishedLevel);
        EXPECT_EQ(GameAds::Inst().canAppear(), appears) << "level " << finishedLevel;
    }
}

TEST_F(AdsTest, VideosAreOfferedOnlyToANonPayerWhoRanLowAfterTheLuckyGift) {
    StartAds();
    EXPECT_EQ(mAds.getWatchVideoReward(), 0);
    EXPECT_EQ(WatchVideo(), 0);

    struct Case {
        int diamonds;
        int luckyGiftDate;
        float paid;
        bool offered;
    };
    // The first three cases each break a single condition: 41 diamonds exceed the limit of 40, the
    // gift was not shown, or money was paid. The case that succeeds comes last because it saves
    // the start date on which the checks below rely.
    for (const Case& each :
         {Case{41, kToday, 0, false}, {40, 0, 0, false}, {40, kToday, 0.99f, false}, {40, kToday, 0, true}}) {
        mWallet.mDiamond = each.diamonds;
        Store().setIntDataByKey("ShowLuckyGiftDate", each.luckyGiftDate);
        Store().setFloatDataByKey("AccumulatedRechargeKey", each.paid);
        mAds.checkFirstTriggerRewardVideo();
        EXPECT_EQ(mAds.mRewardVideoEnable, each.offered)
            << each.diamonds << ", " << each.luckyGiftDate << ", " << each.paid;
    }
    EXPECT_EQ(Saved("RewardVideoStartUpDate"), "20270301");
    EXPECT_EQ(mAds.getWatchVideoReward(), 10);

    // The tier is chosen by the days since the start date: day 0 falls in the tier from 0 to 1 and
    // pays 10, day 2 in the next and pays 5. The date change has to be handled before the new tier
    // counts.
    AdvanceClock(2 * kDay);
    mAds.handleDateChange();
    EXPECT_EQ(mAds.getWatchVideoReward(), 5);
}

TEST_F(AdsTest, RolledMultiplesStopAtTheirDailyLimitsAndOffersDoNot) {
    Store().setIntDataByKey("RewardVideoStartUpDate", kToday);
    StartAds();
    // The first video pays the plain 10. After that the certain odds give the triple until its
    // limit of one is reached, then the double until its limit of two, and then the plain reward
    // again.
    for (const int payout : {10, 30, 20, 20, 10}) EXPECT_EQ(WatchVideo(), payout);

    // An offered multiple is not bound by the daily limit: the triple was used up above and still
    // pays 30. The lower offer that follows does not replace the higher one, and the count of
    // rolled triples stays at 1.
    mAds.setRewardVideoTimes(3);
    mAds.setRewardVideoTimes(2);
    EXPECT_EQ(WatchVideo(), 30);
    EXPECT_EQ(Saved("RewardVideoMutilTimesToday3"), "1");
    // Five rolled videos and one offered video make six, so offers do count here.
    EXPECT_EQ(Saved("RewardVideoCount"), "6");

    AdvanceClock(kDay);
    // Starting the manager on a later day is enough to clear the day's counts.
    Start<QZVAdsManager>();
    EXPECT_EQ(Saved("RewardVideoMutilTimesToday2"), "0");
    EXPECT_EQ(Saved("RewardVideoCount"), "0");
}

TEST_F(AdsTest, AListeningBoardGetsTheTagAndThePolicyPaysNothing) {
    Store().setIntDataByKey("RewardVideoStartUpDate", kToday);
    StartAds();
    const int before = mWallet.mDiamond;
    std::string heard;
    QZVEvent::InterceptRewardAdsSuccess.Add([&](const std::string& tag) { heard = tag; });

    // The tag given here is what the listener hears, not the placement that the ad client names in
    // its callback.
    ASSERT_TRUE(mAds.TryShowRewardAds("Revive"));
    AdClient::Inst().onRewardedVideoRewarded("any placement");
    EXPECT_EQ(heard, "Revive");
    // With a listener in place the reward is left to it, so the wallet stays untouched, while the
    // watched video is still counted for the level.
    EXPECT_EQ(mWallet.mDiamond, before);
    EXPECT_EQ(QZVLevelManager::Inst().mWatchRewardAdsTimes, 1);
}

TEST_F(AdsTest, FreeDiamondVideosAreLimitedByDay) {
    const auto watchAll = [this] {
        int watched = 0;
        // The limit itself ends the loop, so the result is the number of videos allowed on that
        // day.
        for (; mAds.CanShowFreeCoin(); ++watched) mAds.IncFreeCoinAdsCount();
        return watched;
    };
    EXPECT_EQ(watchAll(), 15);
    // The new day clears the first fifteen; without it the payer's smaller limit would already be
    // exceeded and the loop would count 0.
    AdvanceClock(kDay);
    Store().setFloatDataByKey("AccumulatedRechargeKey", 0.99f);
    EXPECT_EQ(watchAll(), 5);
}

TEST_F(AdsTest, RuleScaleFollowsDayAndPlayTimeAndIsCappedByYesterdaysOccasions) {
    using enum ShowAdsOpportunity;
    Store().setIntDataByKey("AdsRuleFlag", 4);
    Store().setIntDataByKey("StatsGameDays", 5);
    StartAds();
    // The scales are percentages: 60 in the first list becomes 0.6.
    EXPECT_FLOAT_EQ(mAds.getAdsShowScale(PassLevel), 0.6f);
    EXPECT_FALSE(mAds.isAdsCanAppear(Banner));
    EXPECT_EQ(mAds.getAdsShowScale(Banner), 0);

    // The 16 occasions are saved for today and become yesterday's only when the clock has moved
    // and the date change is checked. The last expected number, 4, then caps the scale at 4 / 16 =
    // 0.25.
    QZVAdsModel::Inst().SaveAdsRuleTotalTimesToday(16);
    AdvanceClock(kDay);
    QZVAdsModel::Inst().CheckDateChange();
    EXPECT_FLOAT_EQ(mAds.getAdsShowScale(HomeBack), 0.25f);

    // The added play time moves the rule on to its second list. That list holds a word among its
    // numbers and is dropped whole, which leaves a scale of 0.
    QZVGameTimeModel::Inst().addGameTime(300);
    EXPECT_THAT(QZVAdsModel::Inst().GetAdsRuleData().showScale2, testing::IsEmpty());
    EXPECT_EQ(mAds.getAdsShowScale(HomeBack), 0);
}

using ShippedAdsTest = ModelTest;

TEST_F(ShippedAdsTest, TiersCoverEveryDayAndEveryFreshInstallHasARule) {
    Start<QZVAdsModel, QZVAdsManager>();
    EXPECT_FALSE(QZVAdsManager::Inst().mRewardVideoEnable);

    int nextDay = 0;
    // Each tier has to begin on the day after the one before it ends, so a gap or an overlap fails
    // here. The final tier ends at -1, which stands for no end.
    for (const RewardVideoMultipleData& tier : QZVAdsModel::Inst().GetRewardVideoMultipleData()) {
        EXPECT_EQ(tier.activeMinDays, nextDay);
        EXPECT_GT(tier.watchReward, 0);
        nextDay = tier.activeMaxDays + 1;
    }
    EXPECT_EQ(QZVAdsModel::Inst().GetRewardVideoMultipleData().back().activeMaxDays, -1);

    for (const int flag : {4, 5, 6}) {
        Store().setIntDataByKey("AdsRuleFlag", flag);
        // A new model is started for each flag, because the shared one has already chosen its
        // rule.
        QZVAdsModel model;
        Start(model);
        const AdsRuleData& rule = model.GetAdsRuleData();
        EXPECT_THAT((std::array{rule.showScale1, rule.showScale2, rule.showScale3}), testing::Each(testing::SizeIs(8)));
        EXPECT_EQ(rule.appearDay.size(), 3U);
        EXPECT_EQ(rule.expectAdsShowNum.size(), 4U);
    }
}

TEST_F(ShippedAdsTest, InterstitialsMayComeFromTheFifthLevelOnAndStaySeldom) {
    constexpr int kOccasions = 1000;
    // The latest day takes the highest rates.
    Store().setIntDataByKey("StatsGameDays", 9);
    Start<GameAds>();
    for (const int finishedLevel : {5, 1000}) {
        Store().setIntDataByKey("FINISH_LEVEL", finishedLevel);
        int taken = 0;
        // Chance stays in play here, so the bounds are wide: at least one in a thousand, and fewer
        // than half.
        for (int occasion = 0; occasion < kOccasions; ++occasion) taken += int{GameAds::Inst().canAppear()};
        EXPECT_GT(taken, 0) << "level " << finishedLevel;
        EXPECT_LT(taken, kOccasions / 2) << "level " << finishedLevel;
    }
}

using PromoVideoTest = ModelTest;

TEST_F(PromoVideoTest, LevelCompleteBoardFollowsTheGroupsRule) {
    Start<QZVGameAdsVideoModel>();
    const std::vector<std::vector<int>> levelsByGroup{{5, 7, 9, 11}, {7, 11}, {}};
    for (std::size_t group = 0; group < levelsByGroup.size(); ++group) {
        Store().setIntDataByKey("GameAdsVideoTestNo", static_cast<int>(group));
        std::vector<int> shownAfter;
        // The levels run one past 11, the last expected one, so that an extra showing after it
        // would be noticed.
        for (int level = 1; level <= 12; ++level) {
            QZVLevelManager::Inst().mCurrentLevelId = level;
            if (QZVGameAdsVideoModel::Inst().CanShow(GameAdsVideoPlace::eSettlement)) shownAfter.push_back(level);
        }
        EXPECT_EQ(shownAfter, levelsByGroup[group]);
        EXPECT_FALSE(QZVGameAdsVideoModel::Inst().CanShow(GameAdsVideoPlace::eBonus));
    }
}

TEST_F(PromoVideoTest, TenTapsHideItForTheDayAndFiftyForGood) {
    Start<QZVGameAdsVideoModel>();
    QZVGameAdsVideoModel& promo = QZVGameAdsVideoModel::Inst();
    // Ten taps hide the video until the next day. Five such days make 50 taps, after which the
    // sixth day offers none.
    for (const int expectedTaps : {10, 10, 10, 10, 10, 0}) {
        int taps = 0;
        for (; promo.CanShow(GameAdsVideoPlace::eOption); ++taps) promo.OnClickVideo();
        EXPECT_EQ(taps, expectedTaps);
        AdvanceClock(kDay);
    }
}

}  // namespace
}  // namespace lune
