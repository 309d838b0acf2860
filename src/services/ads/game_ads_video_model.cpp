/*
 * Answers whether a board may show the promo video, from a table picked by test group and from two
 * stored click counts, one for all time and one for the day. Taps raise both counts, and reaching
 * either limit hides the video on every board.
 */
#include "services/ads/game_ads_video_model.h"

#include "core/storage/daily_counter.h"
#include "core/storage/def_sync_data.h"
#include "levels/play/level_manager.h"
#include "services/abtest/ab_test_model.h"

namespace lune {
namespace {

constexpr const char* kClickCount = "GameAdsVideoClickCount";
const DailyCounter kClicksToday{"GameAdsVideoClickCountToday", "GameAdsVideoCCountDate"};

/// Group 0 sees the video after every second level, group 1 after every fourth.
bool ShowsAfterLevel(int group, int levelId) {
    constexpr int kFirstLevel = 4;
    // From level 4 on, group 0 gets 5, 7, 9 and so on, and group 1 gets 7, 11, 15. Level 3 would
    // fit both patterns, but is too early.
    if (levelId < kFirstLevel) return false;
    return (group == 0 && levelId % 2 == 1) || (group == 1 && levelId % 4 == 3);
}

}  // namespace

Task QZVGameAdsVideoModel::OnInit() {
    using enum GameAdsVideoPlace;
    using enum ShowState;
    mTestPlaceDic1 = {
        {eOption, eYes}, {eMainSetting, eYes}, {eBonus, eNo}, {eFreeCoin, eYes}, {eSettlement, eCondition}};
    // Groups 0 and 1 have equal tables; they differ only in the level rule that the settlement
    // board's condition leads to.
    mTestPlaceDic2 = mTestPlaceDic1;
    mTestPlaceDic3 = mTestPlaceDic1;
    mTestPlaceDic3[eSettlement] = eNo;
    co_return;
}

const QZVGameAdsVideoModel::PlaceTable& QZVGameAdsVideoModel::GetShowPlaceDic() const {
    switch (QZVABTestModel::Inst().GetGameAdsVideoTestId()) {
        case 0: return mTestPlaceDic1;
        case 1: return mTestPlaceDic2;
        default: return mTestPlaceDic3;
    }
}

bool QZVGameAdsVideoModel::CanShow(GameAdsVideoPlace place) const {
    // The limits come first, so they override even a place marked as shown.
    if (ReadClickCount() >= mMaxClickCount || ReadClickCountToday() >= mMaxClickCountToday) return false;
    const PlaceTable& places = GetShowPlaceDic();
    const auto entry = places.find(place);
    // A place without an entry counts as hidden.
    if (entry == places.end()) return false;
    if (entry->second != ShowState::eCondition) return entry->second == ShowState::eYes;
    return place == GameAdsVideoPlace::eSettlement &&
           ShowsAfterLevel(QZVABTestModel::Inst().GetGameAdsVideoTestId(), QZVLevelManager::Inst().mCurrentLevelId);
}

void QZVGameAdsVideoModel::OnClickVideo() {
    if (ReadClickCount() > mMaxClickCount) return;
    IncClickCount();
    IncClickCountToday();
}

int QZVGameAdsVideoModel::ReadClickCount() const {
    return Store().getIntDataByKey(kClickCount);
}

void QZVGameAdsVideoModel::IncClickCount() {
    Store().setIntDataByKey(kClickCount, ReadClickCount() + 1);
}

int QZVGameAdsVideoModel::ReadClickCountToday() const {
    return kClicksToday.Read();
}

void QZVGameAdsVideoModel::IncClickCountToday() {
    kClicksToday.Increment();
}

}  // namespace lune
