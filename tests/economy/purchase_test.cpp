/*
 * Plays the store's answers to purchases into the recharge model and checks what gets credited,
 * saved and announced. A table covers the one-off results product by product; single tests cover
 * restores, renewals, the timing of announcements, the lucky weights and the VIP bar. An answer
 * passes through Buy, which builds the full product name and calls handleIapResult, and the
 * effects are then read from the store, the models and the result board's arguments.
 */
#include <set>

#include "economy/economy_test.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PaidEventCode;

class PurchaseTest : public EconomyTest {
protected:
    PurchaseTest() { StartEconomy(); }

    // This reference is bound before the constructor's body starts the economy, so Inst() must
    // yield the same object before and after the start.
    QZVRechargeModel& mPurchases = QZVRechargeModel::Inst();
};

// Diamonds are the gain over the starting balance, while the coins are the whole total, as a new
// player has none.
struct Outcome {
    const char* product;
    PaidEventCode code;
    int diamonds;
    int vipCoins;
    bool removesAds;
    int countedToday;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Outcome
// to name the failing case.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.product << " answered " << static_cast<int>(outcome.code);
}

class PurchaseOutcomeTest : public PurchaseTest, public testing::WithParamInterface<Outcome> {};

TEST_P(PurchaseOutcomeTest, IsCredited) {
    const Outcome& expected = GetParam();
    mPurchases.iapPay(Product(expected.product));
    ASSERT_TRUE(mPurchases.IsInPurchasing());
    Buy(expected.product, expected.code);

    EXPECT_FALSE(mPurchases.IsInPurchasing());
    EXPECT_EQ(Saved("PlayerDiamond"), std::to_string(kStartBalance + expected.diamonds));
    EXPECT_EQ(QZVPlayerData::Inst().mVipCoin, expected.vipCoins);
    EXPECT_EQ(mPurchases.isVipPlayer(), expected.vipCoins > 0);
    EXPECT_EQ(QZVAdsModel::Inst().ReadIsNoAds(), expected.removesAds);
    EXPECT_EQ(mPurchases.getPurchaseSuccessNumToday(), expected.countedToday);
    // A purchase without diamonds may leave the result board unopened; the fallback "0" lets such
    // rows pass through the same check.
    EXPECT_EQ(OpenedWith("RechargeDiamond").GetOr<std::string>(1, "0"), std::to_string(expected.diamonds));
}

// A success counts for the day and removes ads even for an unknown product. A restore is not
// counted, and it removes ads only with the products that include this.
constexpr Outcome kOutcomes[] = {
    {"diamonds1200", ePaidEventSucc, 1200, 50, true, 1},
    {"noads", ePaidEventSucc, 0, 10, true, 1},
    {"firstgift", ePaidEventSucc, 800, 20, true, 1},
    {"luckygift", ePaidEventSucc, 360, 10, true, 1},
    {"vipgift", ePaidEventSucc, 3000, 200, true, 1},
    {"monthbonus", ePaidEventSucc, 100, 70, true, 1},
    {"membership", ePaidEventSucc, 0, 100, true, 1},
    {"unknown", ePaidEventSucc, 0, 0, true, 1},
    {"diamonds1200", ePaidEventRestore, 1200, 50, false, 0},
    {"firstgift", ePaidEventRestore, 800, 20, true, 0},
    {"noads", ePaidEventRestore, 0, 10, true, 0},
    {"weekbonus", ePaidEventRestore, 0, 0, false, 0},
    {"diamonds1200", ePaidEventCancel, 0, 0, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Products, PurchaseOutcomeTest, testing::ValuesIn(kOutcomes));

TEST_F(PurchaseTest, NoAdsIsNotRestoredTwice) {
    Buy("noads");
    Buy("noads", ePaidEventRestore);
    // A second credit would have made the total 1.98.
    EXPECT_EQ(Saved("AccumulatedRechargeKey"), "0.99");
}

TEST_F(PurchaseTest, AListeningBoardHearsOfTheBalanceOnlyWhenTheResultCloses) {
    // The empty listener matters by being there: it makes the model hold the announcement back
    // until the board's closing callback, argument 3, is called.
    QZVEvent::RechargeSuccessEvent.Add([](const std::string&, int) {});
    Buy("diamonds200");
    EXPECT_THAT(mAnnounced, IsEmpty());
    OpenedWith("RechargeDiamond").Get<Callback>(3)();
    EXPECT_THAT(mAnnounced, ElementsAre(Change(400, 600)));
}

TEST_F(PurchaseTest, SubscriptionRenewalsEarnCoinsOnceAndScalePacks) {
    const std::int64_t expiry = WallClock::NowSeconds() + kDay;
    mPurchases.handleSubscribeInfo(Product("weekbonus"), 5, expiry, 1);
    mPurchases.handleSubscribeInfo(Product("membership"), 2, expiry, 1);
    mPurchases.handleSubscribeInfo(Product("membership"), 2, expiry, 1);
    // Two membership periods at 100 coins make 200, which leaves nothing for the repeated call or
    // for the weekbonus.
    EXPECT_EQ(QZVPlayerData::Inst().mVipCoin, 200);

    Buy("diamonds200");
    EXPECT_EQ(Gain(), 300);
    // The clock now stands exactly at the expiry, which already counts as over: the first pack
    // gave 200 * 1.5 = 300, this one gives a plain 200.
    AdvanceClock(kDay);
    Buy("diamonds200");
    EXPECT_EQ(Gain(), 500);
}

TEST_F(PurchaseTest, LuckyWeightsFollowSpendingButOffersStayAmongTheSmallPacks) {
    EXPECT_EQ(mPurchases.GetRechargeIdForLuckyGift(4.99f), 4);
    EXPECT_EQ(mPurchases.GetRechargeIdForLuckyGift(100), -1);

    Buy("diamonds1200");
    EXPECT_EQ(mPurchases.ReadLuckyWeight(4), 20 + 5);
    EXPECT_EQ(mPurchases.ReadLuckyWeight(5), 8 + 10);
    Buy("diamonds32000");
    // This weight lies outside the packs 2 to 6, and the draws below must not be led there by it.
    EXPECT_EQ(Saved("PayLucyGiftWeight9"), "100");

    std::set<int> offered;
    // The draws are random, so there are many of them to let even a lightly weighted pack turn up.
    for (int draw = 0; draw < 5000; ++draw) offered.insert(mPurchases.GetLuckyRechargeId());
    EXPECT_THAT(offered, ElementsAre(2, 3, 4, 5, 6));
}

TEST_F(PurchaseTest, VipBarRunsOnceForEachTierThatAGainTouches) {
    struct Case {
        int from, to;
        // A run is measured in total coins over the next threshold, not from the tier's own
        // beginning. From 25 to 200 it starts at 25 / 50 = 0.5, fills two bars and ends at 200 /
        // 500 = 0.4. The top tier has no next threshold and divides by its own, so 2000 / 1000 = 2
        // is left uncapped. A loss gives no runs.
        std::vector<float> starts, ends;
    };
    // The tiers begin at 0, 50, 200, 500 and 1000 coins.
    const Case cases[] = {
        {10, 40, {0.2f}, {0.8f}},
        {25, 200, {0.5f, 0, 0}, {1, 1, 0.4f}},
        {750, 2000, {0.75f, 0}, {1, 2}},
        {60, 10, {}, {}},
    };
    for (const Case& gain : cases) {
        std::vector<float> starts, ends;
        QZVVipModel::Inst().GetVipChangeList(gain.from, gain.to, starts, ends);
        EXPECT_EQ(starts, gain.starts) << gain.from;
        EXPECT_EQ(ends, gain.ends) << gain.from;
    }
}

}  // namespace
}  // namespace lune
