/*
 * Checks the order in which ad networks are tried. Weights for batches of networks come from
 * online text or from defaults, and a batch can be benched for a day after a crash. Preferences
 * carry the state from one scheme object to the next, so creating a new object stands for
 * restarting the game.
 */
#include <gmock/gmock.h>

#include "core/timer.h"
#include "engine/storage/preferences.h"
#include "services/ads/mediation/ads_weight_helper.h"
#include "support/model_test.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A small scheme with three batches of equal default weight. Networks 3 and 4 share the middle
// batch, so they rise and fall together.
class ThreeBatches : public AdsWeightHelper {
public:
    explicit ThreeBatches(std::string onlineWeights) { m_tempOnlineCfg = std::move(onlineWeights); }

protected:
    void configInit() override {
        m_cfgName = "scheme";
        m_localCfgName = "lastWeights";
        m_onlineCfgName = "onlineWeights";
        m_defWeight = {5, 5, 5};
    }
    void adsBatchInit() override { m_adsBatch = {{0}, {3, 4}, {6}}; }
};

/// The networks that a new run would try.
std::vector<int> NetworksAfterRestart(const std::string& onlineWeights = "") {
    const auto scheme = AdsWeightHelper::Create<ThreeBatches>(onlineWeights);
    scheme->refreshAdsOrder();
    return scheme->getAdsList();
}

using MediationTest = ModelTest;

TEST_F(MediationTest, OnlineWeightsReplaceTheDefaultsOnlyWhenTheyMakeSense) {
    // Only the middle batch has weight, so its two networks remain; the spaces around the numbers
    // do no harm.
    EXPECT_THAT(NetworksAfterRestart("0, 7 ,0"), ElementsAre(3, 4));
    // A negative weight rejects the whole text and the equal defaults apply. The order between
    // batches is then left to chance, and the last good text stays saved.
    EXPECT_THAT(NetworksAfterRestart("0,-7,0"), UnorderedElementsAre(0, 3, 4, 6));
    EXPECT_EQ(Preferences::GetString("lastWeights"), "0, 7 ,0");
    EXPECT_THAT(NetworksAfterRestart("0,0,0"), ElementsAre());

    const ExpectedError tooFew("onlineWeights");
    // Two weights for three batches are an error, answered with a fixed order that also names
    // networks outside the batches above.
    EXPECT_THAT(NetworksAfterRestart("1,1"), ElementsAre(0, 3, 4, 5, 1, 2, 6));
    // Zeros switch the ads off even when there are too few of them, and a weight past the batches still counts.
    EXPECT_THAT(NetworksAfterRestart("0,0"), ElementsAre());
    EXPECT_THAT(NetworksAfterRestart("0,0,0,5"), ElementsAre(0, 3, 4, 5, 1, 2, 6));
}

TEST_F(MediationTest, ACrashUnderAnAdBenchesItsBatchForTheDay) {
    // The scheme is gone at the end of this statement with its ad still marked as playing, just as
    // a crash would leave it.
    AdsWeightHelper::Create<ThreeBatches>("")->setPlayAdsType(4);
    EXPECT_THAT(NetworksAfterRestart(), UnorderedElementsAre(0, 6));
    // The saved text is the day and the index of the benched batch: network 4 belongs to batch 1.
    // The second restart reads it and keeps the bench.
    EXPECT_EQ(Preferences::GetString("scheme_todayAds"), "20270301,1");
    EXPECT_THAT(NetworksAfterRestart(), UnorderedElementsAre(0, 6));
    AdvanceClock(kDay);
    EXPECT_THAT(NetworksAfterRestart(), UnorderedElementsAre(0, 3, 4, 6));
}

TEST_F(MediationTest, ANetworkThatLastsAMinuteIsCleared) {
    const auto scheme = AdsWeightHelper::Create<ThreeBatches>("");
    scheme->setPlayAdsType(4);
    // 61 seconds take the network past the minute, after which its mark no longer counts as a
    // crash.
    RunSeconds(61);
    QZVTimer::Inst().OnActivate();
    EXPECT_THAT(NetworksAfterRestart(), UnorderedElementsAre(0, 3, 4, 6));
}

}  // namespace
}  // namespace lune
