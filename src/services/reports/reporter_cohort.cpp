// The part of QZVReporter that sorts an install into a cohort by the diamonds left after its first day.

#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "levels/catalogue/level_model.h"
#include "services/reports/reporter.h"
#include "services/social/fb_mgr.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

// Set once the cohort day has been dealt with, even if the player had not got far enough for an
// event.
constexpr const char* kAlreadyReported = "AlreadyReportFacebookEvent";
constexpr const char* kBaseGameDay = "BaseFacebookGameDay";
constexpr const char* kPlayerState = "FirstDatePlayerStateTest";

/// Installs of this version and later join their cohort only if they have also played far enough.
constexpr int kFirstVersionWithLevelRule = 1032;

// The saved state, the finished level that newer installs need, and the event to send.
struct Cohort {
    int state;
    int minFinishedLevel;
    const char* event;
};

// Both limits belong to the middle cohort: 39 diamonds is poor, 40 and 400 are middling, 401 is
// rich. The balance is read at the moment of the call, so a later call may give another cohort.
Cohort CurrentCohort() {
    constexpr int kPoorBelow = 40;
    constexpr int kRichAbove = 400;
    const int diamonds = QZVPlayerData::Inst().mDiamond;
    if (diamonds < kPoorBelow) return {1, 20, "android_d40_20"};
    if (diamonds > kRichAbove) return {3, 40, "android_d400_40"};
    return {2, 30, "android_dmid_30"};
}

}  // namespace

int QZVReporter::ReadFirstDatePlayerState() {
    // The day was dealt with but no state was saved. The present balance then decides, and saving
    // the result keeps later reads the same.
    if (Store().getBoolDataByKey(kAlreadyReported) && Store().getIntDataByKey(kPlayerState, -1) == -1) {
        SaveFirstDatePlayerState(CurrentCohort().state);
    }
    return Store().getIntDataByKey(kPlayerState);
}

void QZVReporter::SaveFirstDatePlayerState(int state) {
    Store().setIntDataByKey(kPlayerState, state);
}

void QZVReporter::TryReportFacebookEvent() {
    if (Store().getBoolDataByKey(kAlreadyReported)) return;

    const StatsData& stats = StatsData::shared();
    const int baseDay = Store().getIntDataByKey(kBaseGameDay, -1);
    // The first call just notes the day to count from.
    if (baseDay == -1) {
        Store().setIntDataByKey(kBaseGameDay, stats.GameDays());
        return;
    }
    // With a base day of 1, a call on day 1 leaves everything open and a call on day 2 goes on.
    if (stats.GameDays() - baseDay != 1) return;

    const Cohort cohort = CurrentCohort();
    const bool isOldUser = stats.InstallVersion() < kFirstVersionWithLevelRule;
    // Version 1031 passes at any level. From 1032 on, a player with 25 diamonds must have finished
    // level 20.
    if (isOldUser || QZVLevelModel::Inst().ReadFinishLevel() >= cohort.minFinishedLevel) {
        QZVTools::Log("{0}{1}", isOldUser ? "fcebevent old user, " : "fcebevent new user, ", cohort.event);
        FBMgr::Inst().LogEvent(cohort.event);
        SaveFirstDatePlayerState(cohort.state);
    }
    // Set whether or not an event was sent, so an install gets one chance.
    Store().setBoolDataByKey(kAlreadyReported, true);
}

}  // namespace lune
