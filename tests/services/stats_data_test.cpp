/*
 * Checks the login dates and the payment totals that the statistics work out from the save.
 * Setting up the object is itself a start of the game: it compares the save with the clock and the
 * version, then records the new start. Each further NewRun therefore acts as the next start, and
 * the tests move the clock or edit the save between them.
 */
#include "services/stats/stats_data.h"

#include "levels/play/level_manager.h"
#include "support/model_test.h"

namespace lune {
namespace {

/// The statistics as a new run would work them out from the save.
class NewRun : public StatsDataPayment {
public:
    // A fresh object remembers nothing of the run before, so what it reports comes from the save,
    // unlike the shared one.
    NewRun() {
        initLoginData(getCurVersionCode());
        initPaymentData();
        initAppData();
    }
};

using StatsTest = ModelTest;

TEST_F(StatsTest, FirstStartIsAnInstallAndTheSecondIsNot) {
    const StatsData& first = StatsData::shared();
    EXPECT_TRUE(first.IsAppInstall() && first.IsAppUpdate() && first.FirstTimeStart());
    EXPECT_EQ(first.GameDays(), 1);
    EXPECT_EQ(first.LeaveDays(), 0);
    EXPECT_EQ(first.InstallDate(), kToday);
    EXPECT_EQ(first.InstallVersion(), 1032);
    // The date given when no earlier login has been saved.
    EXPECT_EQ(first.LastLoginDate(), 20160101);

    const NewRun second;
    EXPECT_FALSE(second.IsAppInstall() || second.IsAppUpdate() || second.FirstTimeStart());
    EXPECT_EQ(second.GameDays(), 1);
    EXPECT_EQ(second.LastLoginDate(), kToday);
}

TEST_F(StatsTest, GameDaysCountDatesAndLeaveDaysCountWholeDays) {
    StatsData::shared();
    struct Start {
        int hoursLater, gameDays, installDays, leaveDays;
    };
    // Fifteen hours reach the next date but make no whole day, so the leave days are 0.
    // Seventy-one hours cross three dates yet hold only two whole days. A clock set back by a day
    // still shows a different date, so it counts as a game day, with -1 leave days.
    for (const Start& start : {Start{15, 2, 1, 0}, {71, 3, 4, 2}, {-24, 4, 3, -1}}) {
        AdvanceClock(start.hoursLater * kHour);
        const NewRun run;
        EXPECT_EQ(std::tuple(run.GameDays(), run.InstallDays(), run.LeaveDays()),
                  std::tuple(start.gameDays, start.installDays, start.leaveDays));
    }
}

TEST_F(StatsTest, AnInstallOlderThanItsVersionRecordHasVersionZero) {
    // A first login without a saved install version is what marks the older install.
    Store().setLongDataByKey("FirstLoginTime", WallClock::NowSeconds() - kDay);
    Store().setFloatDataByKey("StatsAppVersion", 1.2f);
    const NewRun run;
    EXPECT_EQ(run.InstallVersion(), 0);
    EXPECT_TRUE(run.IsAppUpdate());
    EXPECT_FALSE(run.IsAppInstall());
}

TEST_F(StatsTest, DailyPaymentsAgeWithTheSave) {
    QZVLevelManager::Inst().mCurrentLevelId = 12;
    // The list holds a date and seven daily sums in hundredths, the latest first; 1.996 is rounded
    // to 200. Two days of age move the sums two places, so the 300 drops off the end, and seven
    // days drop them all. A date in the future moves nothing: 1 + 200 gives 201, and the absent
    // sums read as 0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "20270301,200,0,0,0,0,0,0"},
        {"20270227,100,200,0,0,0,0,300", "20270301,200,0,100,200,0,0,0"},
        {"20270222,1,2,3,4,5,6,7", "20270301,200,0,0,0,0,0,0"},
        {"20270305,1,2,3", "20270301,201,2,3,0,0,0,0"},
    };
    for (const auto& [before, after] : cases) {
        Store().setStrDataByKey("StatsPaymentList", before);
        NewRun().newPayment(1.996f);
        EXPECT_EQ(Saved("StatsPaymentList"), after);
    }
    const NewRun run;
    // The last case left 201, 2 and 3 in the save, which makes 206 hundredths.
    EXPECT_FLOAT_EQ(run.Last3DaysPayment(), 2.06f);
    EXPECT_EQ(run.PayStartLevel(), 12);
    EXPECT_TRUE(run.IsPayed());
}

}  // namespace
}  // namespace lune
