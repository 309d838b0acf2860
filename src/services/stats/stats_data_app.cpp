/*
 * Compares the running version with the one stored by an earlier start, and stores the new one
 * when they differ.
 */
#include "services/stats/stats_data_app.h"

#include "core/bridge/sdk_helper.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"

namespace lune {

float StatsDataApp::getCurVersion() const {
    return QZVSdkHelper::Inst().GetVersion();
}

int StatsDataApp::getCurVersionCode() const {
    return QZVHelper::GetCurVersionCode();
}

void StatsDataApp::initAppData() {
    constexpr const char* kLastVersion = "StatsAppVersion";
    const float lastVersion = Store().getFloatDataByKey(kLastVersion, -1);
    mAppVersion = getCurVersion();
    mIsAppInstall = lastVersion < 0;
    // With nothing stored, the last version reads as -1. That differs from the running one, so a
    // fresh install sets both flags.
    mIsAppUpdate = !QZVHelper::IsFloatEqual(lastVersion, mAppVersion);
    if (mIsAppUpdate) Store().setFloatDataByKey(kLastVersion, mAppVersion);
}

}  // namespace lune
