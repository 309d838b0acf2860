#pragma once

#include "services/stats/stats_data_login.h"

namespace lune {

/// The running version, and whether this start is the first of it.
class StatsDataApp : public StatsDataLogin {
public:
    float AppVersion() const { return mAppVersion; }
    /// The first start of this version, be it after an update or an install.
    bool IsAppUpdate() const { return mIsAppUpdate; }
    /// The first start of a fresh install.
    bool IsAppInstall() const { return mIsAppInstall; }

    /// The version name as a number; 0 when it is none.
    float getCurVersion() const;
    /// 1032 for "1.32"; 100 for a name that has not exactly two parts.
    int getCurVersionCode() const;

protected:
    void initAppData();

private:
    float mAppVersion = 0;
    bool mIsAppUpdate = false;
    bool mIsAppInstall = false;
};

}  // namespace lune
