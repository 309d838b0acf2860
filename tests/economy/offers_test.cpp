/*
 * Checks the diamond offers through what they leave behind: the balance, the saved strings and the
 * arguments that a board was asked to open with. The two parsing tests run without the economy.
 * The others start it, with saved values put in the store first where a model must find them at
 * its start, and then fire a strategy, pop a gift or answer a purchase.
 */
#include "economy/economy_test.h"
#include "economy/offers/lucky_gift_item.h"
#include "levels/play/exit_level_reason.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_manager.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

using testing::ElementsAre;

class OffersTest : public EconomyTest {
protected:
    /// A player who has passed three levels today and is now stuck in level 12 with few diamonds.
    void StartStuckInLevel() {
        // This replaces the usual 400, so Gain() would begin at 10 - 400 = -390 after this helper.
        Store().setIntDataByKey("PlayerDiamond", 10);
        StartEconomy();
        Store().setIntDataByKey("StatsPassLevelTimesToday", 3);
        QZVAdsManager::Inst().mRewardVideoEnable = true;
        QZVAdsModel::Inst().SaveRewardVideoStartUpTime(20270201);
        mLevel.mCurrentLevelId = 12;
        mLevel.mLevelTotalWrongNum = 5;
    }

    // The open arguments carry the free offer at index 2 and the paid one at index 3; both
    // accessors depend on that order.
    static QZVUILuckyGiftItem FreeOffer() { return OpenedWith("LuckyGift").Get<QZVUILuckyGiftItem>(2); }
    static QZVUILuckyGiftItem PaidOffer() { return OpenedWith("LuckyGift").Get<QZVUILuckyGiftItem>(3); }

    QZVGiftModel& mGifts = QZVGiftModel::Inst();
    QZVLevelManager& mLevel = QZVLevelManager::Inst();
};

TEST_F(OffersTest, StrategyRowsNeedRangesJoinedByABar) {
    // Row 1 has a comma for a bar and row 2 has no watchVideoNum; such rows are dropped whole
    // instead of getting a default range.
    UseConfig(R"({"NormalPlayerPopBoardCfg": [
        {"no": 1, "passLevelNum": "0,9", "watchVideoNum": "0|1"},
        {"no": 2, "passLevelNum": "0|9"},
        {"no": 3, "passLevelNum": "2|9", "watchVideoNum": "0|1"}]})");
    const auto strategies = LoadNormalPlayerStrategies();
    ASSERT_EQ(strategies.size(), 1u);
    EXPECT_EQ(strategies[0].no, 3);
    EXPECT_EQ(strategies[0].passLevelMinNum, 2);
}

TEST_F(OffersTest, StoredCountsSurviveWithoutTheirDamagedParts) {
    // An entry is the strategy's number, its count for the day and level_count pairs joined by @.
    // The pair "7" and the entry "4,1" are too short and go, while "5,0," stays because its list
    // of levels may be empty.
    EXPECT_EQ(FormatStrategyCounts(ParseStrategyCounts("3,2,12_1@7@13_1|4,1|5,0,")), "3,2,12_1@13_1|5,0,");
}

TEST_F(OffersTest, AStrategyKeepsToItsLevelAndDayLimits) {
    StartStuckInLevel();
    // Level 12 fires once and is then refused by its level limit, 13 fires as the second of the
    // day, and 14 meets the day limit of two.
    for (const int level : {12, 12, 13, 14}) {
        mLevel.mCurrentLevelId = level;
        mGifts.handleNormalPlayerTimeEvent(0);
    }
    EXPECT_EQ(Saved("NormalPlayerStrategyData"), "1,2,12_1@13_1");

    // Clearing drops the day's count and the level counts together, so level 14, refused a moment
    // ago, now fires as the first.
    mGifts.clearStrategyTriggerNum();
    mGifts.handleNormalPlayerTimeEvent(0);
    EXPECT_EQ(Saved("NormalPlayerStrategyData"), "1,1,14_1");
}

TEST_F(OffersTest, TodaysCountsOutliveARestartAndOnlyTheRightPlayerIsTested) {
    Store().setIntDataByKey("ModifyPlayerStrategyDate", kToday);
    Store().setStrDataByKey("NormalPlayerStrategyData", "1,2,3_2");
    StartStuckInLevel();
    mGifts.handleNormalPlayerTimeEvent(0);
    mGifts.handleVipPlayerTimeEvent(0);
    EXPECT_EQ(mLevel.mWrongNumTriggerEvent, 0);

    QZVRechargeModel::Inst().SaveAccumulateRecharge(1);
    // Index 1 has no stored count to hold it back; the payment does, and the same payment lets the
    // paying player's strategy fire.
    mGifts.handleNormalPlayerTimeEvent(1);
    mGifts.handleVipPlayerTimeEvent(0);
    EXPECT_EQ(Saved("NormalPlayerStrategyData"), "1,2,3_2");
    EXPECT_EQ(Saved("VipPlayerStrategyData"), "1,1,12_1");
}

TEST_F(OffersTest, ALaterStrategyCountsWrongTracesFromTheLastFiring) {
    StartStuckInLevel();
    mGifts.handleNormalPlayerTimeEvent(0);
    // The first firing came at 5 wrong traces. At 8 only 3 are new, which is too few; at 9 there
    // are 4 and the strategy fires.
    mLevel.mLevelTotalWrongNum += 3;
    mGifts.handleNormalPlayerTimeEvent(2);
    EXPECT_EQ(Saved("NormalPlayerStrategyData"), "1,1,12_1");
    mLevel.mLevelTotalWrongNum += 1;
    mGifts.handleNormalPlayerTimeEvent(2);
    EXPECT_EQ(Saved("NormalPlayerStrategyData"), "1,1,12_1|3,1,12_1");
}

TEST_F(OffersTest, TheFirstLuckyGiftLeadsToMoreLuck) {
    StartEconomy();
    mGifts.popLuckyGift();
    EXPECT_EQ(Gain(), 60);
    EXPECT_TRUE(mGifts.isShowLuckyGiftBefore());
    EXPECT_THAT(OpenedWith("LuckyGift").Get<std::string>(1), testing::HasSubstr("6 times more for USD 0.99"));

    FreeOffer().clickFunc();
    // The pop itself has already credited the 60, so the click just announces the balance, with
    // 460 on both sides.
    EXPECT_THAT(mAnnounced, ElementsAre(Change(460, 460)));
    EXPECT_TRUE(OpenedWith("MoreLuck").Get<bool>(0));
    // Twelve passes are two more than the progress can hold, which shows that it stops at 10.
    for (int level = 0; level < 12; ++level) mGifts.incPassLevelNum();
    EXPECT_EQ(Saved("CurrentMoreLuckProgress"), "10");
    mGifts.getMoreLuckReward();
    EXPECT_EQ(Gain(), 60 + 150);
    EXPECT_FALSE(mGifts.isMoreLuckEnable());
}

TEST_F(OffersTest, MoreLuckStartsAfterARunThatEndedOnTheLuckyGift) {
    Store().setBoolDataByKey("IsMakeChooseInLuckyGift", false);
    StartEconomy();
    EXPECT_TRUE(mGifts.isMoreLuckEnable());
}

TEST_F(OffersTest, TheLuckyPackIsShownWithTheFreeDiamondsAndSoldOnce) {
    StartEconomy();
    mGifts.popCommonLuckyGift(QZVGiftModelType::eLuckyLucky1, 25);
    Buy("luckygift");
    EXPECT_EQ(Gain(), 25 + 360);
    EXPECT_EQ(OpenedWith("RechargeDiamond").Get<std::string>(1), "385");
    EXPECT_EQ(mGifts.getPopGiftFlag(ExitLevelReason::eQuit), 0);
    // Quitting leaves the flag alone; the first pass returns it and uses it up.
    EXPECT_EQ(mGifts.getPopGiftFlag(ExitLevelReason::ePass), 21);
    EXPECT_EQ(mGifts.getPopGiftFlag(ExitLevelReason::ePass), 0);

    PaidOffer().clickFunc();
    EXPECT_FALSE(QZVRechargeModel::Inst().IsInPurchasing());
    mGifts.popLuckyGift();
    EXPECT_EQ(Gain(), 385) << "Paying players get no more lucky gifts";
}

TEST_F(OffersTest, ThePackOfferCreditsWhatItsBoardAddsUpTo) {
    StartEconomy();
    mGifts.PopLuckyLucky3(30);
    const QZVUILuckyGiftItem paid = PaidOffer();
    Buy("diamonds" + std::to_string(paid.diamond));
    // The purchase multiplies the free 30 and adds the pack: a scale of 2 with a pack of 200 would
    // make 2 * 30 + 200 = 260.
    EXPECT_EQ(static_cast<float>(Gain()), paid.sendScale * 30 + static_cast<float>(paid.diamond));
    EXPECT_EQ(OpenedWith("RechargeDiamond").Get<std::string>(1), std::to_string(Gain()));
    EXPECT_EQ(QZVPlayerData::Inst().mVipCoin, paid.vCoin);
}

TEST_F(OffersTest, TheComeBackGiftNeedsAWeekAwayAndPaysOnce) {
    StartEconomy();
    const auto returnAfter = [this](int days) {
        AdvanceClock(days * kDay);
        StatsData::shared().updateLoginInfo(true);
    };
    returnAfter(0);
    // Absences are counted from the last login and don't add up, so 6 days fail and the following
    // 7 succeed.
    returnAfter(6);
    EXPECT_FALSE(mGifts.checkComeBackGift());
    returnAfter(7);
    EXPECT_TRUE(mGifts.checkComeBackGift());
    returnAfter(1);
    EXPECT_TRUE(mGifts.checkComeBackGift()) << "It waits until it is taken";

    mGifts.getComeBackGiftReward();
    EXPECT_EQ(Gain(), 200);
    EXPECT_TRUE(mGifts.isMoreLuckEnable());
    EXPECT_FALSE(mGifts.checkComeBackGift());
}

}  // namespace
}  // namespace lune
