#pragma once

#include <cstdint>
#include <vector>

namespace lune {

/// A start of the game, by the wall clock and by the device's up-time.
struct SDUpTime {
    std::int64_t startTime = 0;
    std::int64_t upTime = 0;
};

/// Whether the player has moved the device's clock. No starts are sampled, so the clock is always trusted.
class StatsDataTimeChecker {
public:
    bool isTimeModify() const { return mIsTimeModify; }

private:
    bool mIsTimeModify = false;
    std::vector<SDUpTime> mUpTimeList;
};

/// When the game was installed and on which days it has run. Dates are local yyyyMMdd numbers, times UTC seconds.
class StatsDataLogin : public StatsDataTimeChecker {
public:
    int InstallDate() const { return mInstallDate; }
    /// Calendar days since the install, as of the start or the last day change.
    int InstallDays() const { return mInstallDays; }
    /// The version code of the first start; 0 for an install older than this record.
    int InstallVersion() const { return mInstallVersion; }
    int LastLoginDate() const { return mLastLoginDate; }
    int CurDate() const { return mCurDate; }
    /// Whole days between the previous start and this one.
    int LeaveDays() const { return mLeaveDays; }
    std::int64_t CurLoginTime() const { return mCurLoginTime; }
    /// This start or day change began a new game day.
    bool FirstTimeStart() const { return mFirstTimeStart; }
    /// On how many days the game has run, today included.
    int GameDays() const { return mGameDays; }
    /// The logins of this run that fell in the install's first week.
    int LoginDays7SinceInstall() const { return mLoginDays7SinceInstall; }

    /// Calendar days since the install, by the clock as it is now.
    int getInstallDays() const;
    /// Records a start (`isInit`) or a day change.
    void updateLoginInfo(bool isInit);

protected:
    void initLoginData(int versionCode);

private:
    /// Times up to this one stand for "unknown" and read as `flagDate`.
    static constexpr std::int64_t flagTime = 1451577600;
    static constexpr int flagDate = 20160101;

    int mInstallDate = 0;
    int mInstallDays = 0;
    int mInstallVersion = 0;
    int mLastLoginDate = 0;
    int mCurDate = 0;
    int mLeaveDays = 0;
    std::int64_t mCurLoginTime = 0;
    bool mFirstTimeStart = false;
    int mGameDays = 0;
    int mLoginDays7SinceInstall = 0;
};

}  // namespace lune
