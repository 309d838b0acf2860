/*
 * Records each start in the store and derives from it how long ago the install was, how long the
 * player was away and on how many days the game has run. `initLoginData` loads the old values and
 * then calls `updateLoginInfo`, which also serves a day change during play. Old values have to be
 * read before the step that overwrites them.
 */
#include "services/stats/stats_data_login.h"

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "levels/play/game_time_model.h"

namespace lune {
namespace {

constexpr const char* kLoginTime = "LoginTime";
constexpr const char* kLastLoginTime = "LastLoginTime";
constexpr const char* kFirstLoginTime = "FirstLoginTime";
constexpr const char* kFirstLoginTimeToday = "FisrtLoginTimeToday";
constexpr const char* kGameDays = "StatsGameDays";
constexpr const char* kLevelsPassedToday = "StatsPassLevelTimesToday";
constexpr const char* kInstallVersion = "FirstInstallVersion";

constexpr int kFirstWeek = 7;

// Drops the part day: 47 hours are 169200 seconds and give 1, even if two midnights lie between.
int WholeDays(std::int64_t seconds) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    return static_cast<int>(seconds / kSecondsPerDay);
}

}  // namespace

void StatsDataLogin::initLoginData(int versionCode) {
    // Read now, because `updateLoginInfo` replaces this entry with the present time.
    const std::int64_t previousStart = Store().getLongDataByKey(kLoginTime);
    // Must be loaded before `updateLoginInfo` adds today to it, or the count would begin again at
    // 1.
    mGameDays = Store().getIntDataByKey(kGameDays);
    mFirstTimeStart = false;
    updateLoginInfo(true);
    if (previousStart > 0) {
        mLeaveDays = WholeDays(mCurLoginTime - previousStart);
        mLastLoginDate = QZVHelper::DateOf(previousStart);
    }

    mInstallVersion = Store().getIntDataByKey(kInstallVersion, -1);
    if (mInstallVersion < 0) {
        // If the install was on an earlier day and no version was recorded, the first version is
        // unknown and is stored as 0.
        mInstallVersion = mInstallDays == 0 ? versionCode : 0;
        Store().setIntDataByKey(kInstallVersion, mInstallVersion);
    }
}

void StatsDataLogin::updateLoginInfo(bool isInit) {
    const std::int64_t now = QZVHelper::Time();

    const std::int64_t dayStart = Store().getLongDataByKey(kFirstLoginTimeToday, -1);
    // Dates are compared, not hours: starts at 23:50 and 00:10 belong to two game days. A
    // difference in either direction counts, so a date before the stored one also begins a game
    // day.
    if (dayStart < 0 || QZVHelper::diffDateWithTimestamp(now, dayStart) != 0) {
        Store().setLongDataByKey(kFirstLoginTimeToday, now);
        Store().setIntDataByKey(kLevelsPassedToday, 0);
        mFirstTimeStart = true;
        Store().setIntDataByKey(kGameDays, ++mGameDays);
        QZVGameTimeModel::Inst().resetData();
    }

    const std::int64_t previous = Store().getLongDataByKey(kLoginTime);
    Store().setLongDataByKey(kLastLoginTime, previous);
    Store().setLongDataByKey(kLoginTime, now);

    std::int64_t first = Store().getLongDataByKey(kFirstLoginTime, -1);
    // Only a start may set the install time; a day change leaves it alone.
    if (isInit && first < 0) {
        first = now;
        Store().setLongDataByKey(kFirstLoginTime, first);
        mLeaveDays = 0;
    } else {
        mLeaveDays = WholeDays(now - previous);
    }

    const auto dateOf = [](std::int64_t time) { return time <= flagTime ? flagDate : QZVHelper::DateOf(time); };
    mLastLoginDate = dateOf(previous);
    mInstallDate = dateOf(first);
    mInstallDays = getInstallDays();
    mCurDate = QZVHelper::DateOf(now);
    mCurLoginTime = now;
    // This runs for a start and for a day change alike, so a session left open past midnight
    // counts twice.
    if (mInstallDays <= kFirstWeek) ++mLoginDays7SinceInstall;
}

int StatsDataLogin::getInstallDays() const {
    const std::int64_t first = Store().getLongDataByKey(kFirstLoginTime, -1);
    return first < 0 ? 0 : QZVHelper::diffDateWithTimestamp(QZVHelper::Time(), first);
}

}  // namespace lune
