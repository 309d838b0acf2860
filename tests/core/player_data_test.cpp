/*
 * Checks how QZVPlayerData keeps diamonds and VIP coins: what a new player gets, which spends are
 * refused, what is saved and which events are raised. Each test starts the wallet first, then
 * changes a balance and compares the saved text or the events heard.
 */
#include "core/player_data.h"

#include <gmock/gmock.h>

#include "core/event.h"
#include "economy/vip/vip_model.h"
#include "services/stats/stats_data.h"
#include "support/model_test.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::Pair;

class WalletTest : public ModelTest {
protected:
    QZVPlayerData& wallet = QZVPlayerData::Inst();
};

TEST_F(WalletTest, OnlyANewPlayerIsGrantedDiamonds) {
    Start(wallet);
    EXPECT_EQ(Saved("PlayerDiamond"), "400");

    // A saved 0 is a balance like any other. Were it taken for a missing one, a player could spend
    // everything and receive the 400 again at the next start.
    wallet.SaveDiamond(0);
    Start(wallet);
    EXPECT_EQ(wallet.mDiamond, 0);
}

TEST_F(WalletTest, AHugeCreditFillsTheWalletInsteadOfWrappingRound) {
    Start(wallet);
    // 400 plus this credit is beyond the range of an int, so the balance stops at the largest
    // value.
    wallet.IncDiamond(2147483647);
    EXPECT_EQ(Saved("PlayerDiamond"), "2147483647");
}

TEST_F(WalletTest, AnnouncesEveryChangeButSilentAndRefusedOnes) {
    std::vector<std::pair<int, int>> changes;
    QZVEvent::DiamondChangeEvent.Add([&](int before, int after) { changes.emplace_back(before, after); });
    Start(wallet);

    wallet.IncDiamond(0);
    wallet.IncDiamond(10);
    wallet.IncDiamondWithoutMsg(5);
    EXPECT_FALSE(wallet.DecDiamond(416));
    EXPECT_TRUE(wallet.DecDiamond(0));
    EXPECT_TRUE(wallet.DecDiamondWithoutMsg(415));

    // The balance runs 400, 410, 415 and 0. Adding 0 announces nothing, but spending 0 succeeds
    // and is announced as 415 to 415; the refused 416 changes nothing.
    EXPECT_THAT(changes, ElementsAre(Pair(400, 410), Pair(415, 415)));
    EXPECT_EQ(Saved("PlayerDiamond"), "0");
    EXPECT_EQ(Saved("IsTriggerDiamondBelowPoint40"), "1") << "the offers react to silent spends too";
}

TEST_F(WalletTest, TheLowestBalanceIsTrackedOnTheInstallDayOnly) {
    Start(wallet);
    wallet.DecDiamond(370);
    wallet.IncDiamond(100);
    EXPECT_EQ(wallet.getTypeByFirstDayMinDiamonds(), 0);

    AdvanceClock(kDay);
    StatsData::shared().updateLoginInfo(false);
    // This takes the balance from 130 to 0, below the 30 left on the first day, yet the saved
    // minimum must stay at 30. The type is 0 during the first day and 2 after it.
    wallet.DecDiamond(130);
    EXPECT_EQ(Saved("FirstDayMinDiamonds"), "30");
    EXPECT_EQ(wallet.getTypeByFirstDayMinDiamonds(), 2);
}

TEST_F(WalletTest, ANewVipTierIsAnnouncedBeforeItsCoins) {
    Start<QZVPlayerData, QZVVipModel>();
    std::string heard;
    QZVEvent::VipLevelChangeEvent.Add(
        [&](int from, int to, int, int) { heard += fmt::format("tier {}{} ", from, to); });
    QZVEvent::VipCoinChangeEvent.Add(
        [&](int from, int to, int, int) { heard += fmt::format("coins {}{} ", from, to); });

    // Enough coins for the second tier at once, so the level goes from 0 to 2 in a single event.
    // The extra coin stays within the tier and raises only a coin event.
    const int threshold = QZVVipModel::Inst().GetVipData(2)->VipCoin;
    wallet.IncVipCoin(threshold);
    wallet.IncVipCoin(1);
    EXPECT_EQ(heard, "tier 02 coins 02 coins 22 ");

    EXPECT_FALSE(wallet.DecVipVoin(threshold + 2));
    // One coin is left, far fewer than the tier asks for, but spending never lowers the level.
    EXPECT_TRUE(wallet.DecVipVoin(threshold));
    EXPECT_EQ(Saved("PlayerVipCoin"), "1");
    EXPECT_EQ(Saved("PlayerVipLevel"), "2");
}

}  // namespace
}  // namespace lune
