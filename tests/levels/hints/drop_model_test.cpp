/*
 * Checks how the day's pickup count picks a config row and a diamond drop, and how that count is
 * saved and restarted. The config and the saved keys are put in place before the model is asked
 * for.
 */
#include "levels/hints/drop_model.h"

#include "support/model_test.h"

namespace lune {
namespace {

using DropModel = ModelTest;

TEST_F(DropModel, RollsInTheFirstSoundBandThatHoldsTheCount) {
    // Rows 0 and 1 lack a numeric upper bound and are passed over, yet they keep their index, so
    // count 1 gives 2.
    UseConfig(R"({"PickupDropCfg": [
        {"PickupCount": "1", "Probability": 1, "NormalDrop": "99,99"},
        {"PickupCount": "1,many", "Probability": 1, "NormalDrop": "99,99"},
        {"PickupCount": "1,3", "Probability": 1, "NormalDrop": "7,7", "VipDrop": "9,9"},
        {"PickupCount": "3,max", "Probability": 0, "NormalDrop": "5,5"}]})");
    const QZVDropModel& drops = QZVDropModel::Inst();
    const std::tuple<int, int, int> cases[] = {{0, -1, 0}, {1, 2, 7}, {3, 2, 7}, {4, 3, 0}, {1000, 3, 0}};
    for (const auto& [count, band, drop] : cases) {
        EXPECT_EQ(drops.GetDataIndex(count), band) << count;
        EXPECT_EQ(drops.GetDropDiamond(count), drop) << count;
    }
    Store().setIntDataByKey("AccumulatedRechargeKey", 1);
    EXPECT_EQ(drops.GetDropDiamond(1), 9);
}

TEST_F(DropModel, CountsOnFromTheSaveUntilMidnight) {
    Store().setIntDataByKey("DROP_PICKUP_DATE", kToday);
    Store().setIntDataByKey("DROP_PICKUP_COUNT_TODAY", 2);
    QZVDropModel& drops = QZVDropModel::Inst();
    EXPECT_EQ(drops.IncUsePickupToday(), 3);
    drops.SaveUsePickupToday();
    EXPECT_EQ(Saved("DROP_PICKUP_COUNT_TODAY"), "3");

    AdvanceClock(kDay);
    // The first pickup of the new day restarts the count at 0, not 1, so the saved 3 becomes 0.
    drops.IncUsePickupToday();
    drops.SaveUsePickupToday();
    EXPECT_EQ(Saved("DROP_PICKUP_COUNT_TODAY"), "0");
}

}  // namespace
}  // namespace lune
