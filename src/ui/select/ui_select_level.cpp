/*
 * Lists one chapter's levels in a recycled list, scrolled to a level that matters to the player.
 * OnOpen turns the chapter into a range of level ids, and that range drives both the scrolling and
 * the mapping from list index to level. While the board is open, the end of a data sync redraws
 * the rows.
 */
#include "ui/select/ui_select_level.h"

#include <algorithm>

#include "core/event.h"
#include "engine/widgets/controls/recycled_list.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "services/ads/ads_manager.h"
#include "ui/select/level_item.h"

namespace lune {
namespace {

constexpr int kLevelRowsInView = 7;
constexpr int kLevelRowsAboveTarget = 3;

}  // namespace

REGISTER_CLASS(QZVUISelectLevel) {
    FIELD(mTitleLabel);
    FIELD(mScrollView);
    FIELD(mWrapContent);
    METHOD(Reset);
    METHOD(Refresh);
    METHOD(OnBackBtnClick);
    METHOD(OnPlayBtnClick);
}

void QZVUISelectLevel::OnOpen(const ArgList& args) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    mCategoryId = args.Get<int>(0);
    mTitleLabel->SetText(levels.GetCategoryData(mCategoryId).Desc);
    mLevelRangeMin = At(levels.GetCategoryLevel(mCategoryId), 0);
    // The ids of a chapter are taken to be consecutive: a first level of 21 and a count of 20 give
    // 21 to 40.
    mLevelRangeMax = mLevelRangeMin + levels.GetCategoryLevelCount(mCategoryId) - 1;

    const int finished = levels.ReadFinishLevel();
    // In the range 21 to 40, a last finished level of 30 makes 31 the next one, so the list shows
    // 30; with 45 finished it shows the end, 40.
    const bool isUnderWay = finished + 1 >= mLevelRangeMin && finished + 1 <= mLevelRangeMax;
    SetupWrapContent(args.GetOr(1, isUnderWay ? finished : mLevelRangeMax));
    QZVEvent::DataSyncEnd.Add(this, &Self::OnDataSyncEnd);
}

void QZVUISelectLevel::OnClose() {
    // Undoes both Add calls made on opening, so that a closed board is no longer called.
    QZVEvent::DataSyncEnd.Remove(this, &Self::OnDataSyncEnd);
    mWrapContent->onInitializeItem.Remove(this, &Self::OnUpdateItem);
}

void QZVUISelectLevel::SetupWrapContent(int levelId) {
    mWrapContent->onInitializeItem.Add(this, &Self::OnUpdateItem);
    CenterOnCategory(levelId > 0 ? levelId : mLevelRangeMax);
}

void QZVUISelectLevel::CenterOnCategory(int levelId) {
    const int count = mLevelRangeMax - mLevelRangeMin + 1;
    int above = 0;
    // If there is a row node for every level, the list starts at the first one.
    if (count > mWrapContent->Owner().ChildCount()) {
        // For level 30 in 21 to 40, 6 levels go above the view and 27 is on top. For level 40 the
        // limit of 20 - 7 applies, so 34 is on top and the last seven fill the view.
        above = std::max(0, std::min(levelId - mLevelRangeMin - kLevelRowsAboveTarget, count - kLevelRowsInView));
    }

    // The jump must not fill rows from the range of the chapter shown before.
    mWrapContent->UnRegisterMove();
    mScrollView->JumpTo(0);
    mWrapContent->SetRange(above - count + 1, above);
    mWrapContent->Relayout();
    mWrapContent->RegisterMove();
}

void QZVUISelectLevel::OnUpdateItem(Ref<Node> go, int /*wrapIndex*/, int realIndex) {
    // Indices fall as levels rise: the highest index is the chapter's first level.
    const int levelId = mLevelRangeMin + mWrapContent->MaxIndex() - realIndex;
    go->SetName(std::to_string(levelId));
    go->Get<LevelItem>()->Refresh(levelId);
}

void QZVUISelectLevel::Reset(int levelId) {
    mCategoryId = QZVLevelModel::Inst().getLevelCategory(levelId);
    CenterOnCategory(levelId);
}

void QZVUISelectLevel::Refresh() {
    mWrapContent->Refresh();
}

void QZVUISelectLevel::OnBackBtnClick() {
    Close();
    // Without a second argument the chapter list plays no animation.
    Open("SelectCategory", {mCategoryId});
    QZVAdsManager::Inst().TryShowAds(PopAdsType::eBack, false);
}

}  // namespace lune
