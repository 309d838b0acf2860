/*
 * Creates the one statistics object on first use and loads its login, payment and version parts.
 * Login comes first, because it sets the current date by which the payment list is aged. The first
 * run stores its date, and later runs count their days from it.
 */
#include "services/stats/stats_data.h"

#include <utility>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/sqlite_data.h"
#include "core/tools.h"

namespace lune {

StatsData& StatsData::shared() {
    // Two steps, because `init` resets other models, and they may look at the statistics in turn.
    static StatsData stats;
    static bool isStarted = false;
    // The flag is set before `init` runs, so a nested call gets the object as filled so far
    // instead of starting `init` again.
    if (!std::exchange(isStarted, true)) stats.init();
    return stats;
}

bool StatsData::init() {
    initLoginData(getCurVersionCode());
    initPaymentData();
    initAppData();

    constexpr const char* kEnableDate = "StatsDataEnableDate";
    if (const int enableDate = Store().getIntDataByKey(kEnableDate, -1); enableDate == -1) {
        Store().setIntDataByKey(kEnableDate, CurDate());
    } else {
        mStatsEnableDays = QZVHelper::diffDate(CurDate(), enableDate);
    }
    return true;
}

void StatsDataTest::unitTest() {
    StatsData::shared();
    QZVSqliteData::shared().closeAllDB();
    QZVTools::Log("1");
}

}  // namespace lune
