#include "ui/chain/rate_board_status_check.h"

#include "core/storage/daily_counter.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "services/social/social_model.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

constexpr std::string_view kVersionKey = "MiddleRateVersion";
constexpr std::string_view kCountInVersionKey = "MiddleRateCountInVersion";
constexpr std::string_view kLastLevelKey = "MiddleLastRateLevel";

constexpr int kRequestsPerVersion = 16;
constexpr int kRequestsPerDay = 4;
constexpr int kLevelsBetweenRequests = 4;
/// Stands in for the last request's level before there was one, which leaves the first levels in peace.
constexpr int kQuietUntilLevel = 7;
/// A player who made more mistakes than this is in no mood to be asked.
constexpr int kMostWrongWords = 5;

int ReadCountInVersion() {
    const int version = StatsData::shared().getCurVersionCode();
    if (Store().getIntDataByKey(kVersionKey, -1) != version) {
        Store().setIntDataByKey(kVersionKey, version);
        Store().setIntDataByKey(kCountInVersionKey, 0);
    }
    return Store().getIntDataByKey(kCountInVersionKey);
}

/// Whether the player has just come within one level of finishing a chapter other than the first.
bool IsAboutToFinishChapter(int levelId) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const int chapter = levels.getLevelCategory(levelId);
    return chapter != 1 && levelId == levels.ReadFinishLevel() && levelId == levels.GetCategoryMaxLevel(chapter) - 1;
}

}  // namespace

bool QZVRateBoardStatusCheck::checkShowBoard() {
    const QZVLevelManager& play = QZVLevelManager::Inst();
    const int levelId = play.mCurrentLevelId;
    if (QZVSocialModel::Inst().isRatedBefore() || ReadCountInVersion() >= kRequestsPerVersion || levelId < 1)
        return false;

    const DailyCounter today("MiddleRateCntToday", "MiddleRateDate");
    const bool due = IsAboutToFinishChapter(levelId) ||
                     (levelId - Store().getIntDataByKey(kLastLevelKey, kQuietUntilLevel) >= kLevelsBetweenRequests &&
                      today.Read() < kRequestsPerDay && play.mLevelTotalWrongNum <= kMostWrongWords);
    if (!due) return false;

    const Transaction transaction;
    today.Increment();
    Store().setIntDataByKey(kCountInVersionKey, ReadCountInVersion() + 1);
    Store().setIntDataByKey(kLastLevelKey, levelId);
    return true;
}

}  // namespace lune
