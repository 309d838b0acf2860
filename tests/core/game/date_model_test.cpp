/*
 * Walks the clock through a series of visits and checks on which of them the daily resets run.
 */
#include "core/game/date_model.h"

#include "services/stats/stats_data.h"
#include "support/model_test.h"

namespace lune {
namespace {

using DateModelTest = ModelTest;

TEST_F(DateModelTest, TheResetsRunOnceForEachDateLaterThanAnySeen) {
    StatsData::shared();
    // The first visit just records its date. Going back to day 1 and then on to day 2 resets
    // nothing, as day 2 was seen before. Days 1, 2 and 5 make the 3 game days.
    const std::pair<int, bool> visits[] = {{1, false}, {1, false}, {2, true}, {2, false},
                                           {1, false}, {2, false}, {5, true}};
    for (const auto& [day, resets] : visits) {
        SetNow({2027, 3, day, 12});
        // Planted before each visit, so an empty value afterwards proves that a reset ran.
        Store().setStrDataByKey("NormalPlayerStrategyData", "stale");
        QZVDateModel::Inst().checkDateCheck();
        EXPECT_EQ(Saved("NormalPlayerStrategyData").empty(), resets) << day;
    }
    EXPECT_EQ(Saved("StatsGameDays"), "3");
    EXPECT_EQ(Saved("LastVersionUpdateCheckDate"), "20270305");
    EXPECT_EQ(Saved("LastCalcTotalTimesDate"), "20270305");
}

}  // namespace
}  // namespace lune
