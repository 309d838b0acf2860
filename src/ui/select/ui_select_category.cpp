/*
 * Lists the chapters in a recycled list and, when asked to celebrate one, plays its finish and the
 * next one's unlocking before moving on to a level. OnOpen notes the chapters to animate, then
 * fills the list; OnUpdateItem draws those rows in their earlier state, and CoPlayUnlockAni finds
 * them by node name and animates them. The notes therefore have to be set before the list is
 * filled.
 */
#include "ui/select/ui_select_category.h"

#include <algorithm>

#include "engine/widgets/controls/recycled_list.h"
#include "engine/widgets/controls/scroll_view.h"
#include "levels/catalogue/level_model.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/select/category_item.h"

namespace lune {
namespace {

/// The chapter asked for is shown in this row, counted from the top, where the list allows.
constexpr int kChapterTargetRow = 3;

}  // namespace

REGISTER_CLASS(QZVUISelectCategory) {
    FIELD(mWrapContent);
    FIELD(mScrollView);
    METHOD(OnBackBtnClick);
    METHOD(UpdateView);
}

void QZVUISelectCategory::OnOpen(const ArgList& args) {
    const int categoryId = args.GetOr(0, 0);
    if (args.GetOr(1, false)) {
        mAnimFinishCategoryId = categoryId;
        // After the last chapter there is nothing to unlock, so 0 is kept.
        mAnimUnlockCategroyId = categoryId < QZVLevelModel::Inst().GetCategoryCount() ? categoryId + 1 : 0;
    }
    SetupWrapContent(categoryId);
    if (mAnimFinishCategoryId > 0 || mAnimUnlockCategroyId > 0) StartTask(CoPlayUnlockAni());
}

void QZVUISelectCategory::SetupWrapContent(int categoryId) {
    mWrapContent->onInitializeItem.Add(this, &Self::OnUpdateItem);
    CenterOnCategory(categoryId > 0 ? categoryId : CategoryItem::ReachedCategory());
}

void QZVUISelectCategory::ClearWrapContent() {
    mWrapContent->onInitializeItem.Remove(this, &Self::OnUpdateItem);
}

// The range's upper end is the number of chapters above the view. With 10 chapters and chapter 5
// asked for, above is 2, the range is -7 to 2, and index 0 shows chapter 3, which puts 5 in the
// third row. For chapter 10, above starts at 7 and is moved back to 4.
void QZVUISelectCategory::CenterOnCategory(int categoryId) {
    const int count = QZVLevelModel::Inst().GetCategoryCount();
    int above = std::max(0, categoryId - kChapterTargetRow);
    if (above + kChapterTargetRow >= count) above = std::max(0, above - kChapterTargetRow);

    mScrollView->JumpTo(0);
    mWrapContent->SetRange(above - count + 1, above);
    mWrapContent->Relayout();
}

void QZVUISelectCategory::UpdateView() {
    mWrapContent->Refresh();
}

void QZVUISelectCategory::OnUpdateItem(Ref<Node> go, int /*wrapIndex*/, int realIndex) {
    const int categoryId = mWrapContent->MaxIndex() - realIndex + 1;
    // FindRow looks the row up by this name.
    go->SetName(std::to_string(categoryId));
    const Ref<CategoryItem> row = go->Get<CategoryItem>();
    if (categoryId == mAnimUnlockCategroyId) {
        row->LockStyle(categoryId);
    } else if (categoryId == mAnimFinishCategoryId) {
        row->UnfinishStyle(categoryId);
    } else {
        row->Refresh(categoryId);
    }
}

Ref<CategoryItem> QZVUISelectCategory::FindRow(int categoryId) const {
    const Ref<CategoryItem> row = mWrapContent->Owner().Find<CategoryItem>(std::to_string(categoryId));
    // A recycled row may be hidden and still bear a chapter's name, so only an active one counts.
    return row && row->Owner().IsActive() ? row : Ref<CategoryItem>();
}

Task QZVUISelectCategory::CoPlayUnlockAni() {
    // Input stays off until the last line, so that no tap interferes with the animations or the
    // change of boards.
    Boards().EnableUIInput(false);
    co_await NextFrame();

    if (const Ref<CategoryItem> row = FindRow(mAnimFinishCategoryId)) {
        co_await row->CoPlayFinishAnimation(mAnimFinishCategoryId);
    }
    // From here on a refill draws this chapter by the player's progress again, not as unfinished.
    mAnimFinishCategoryId = 0;
    if (const Ref<CategoryItem> row = FindRow(mAnimUnlockCategroyId)) {
        co_await row->CoPlayUnlockAnimation(mAnimUnlockCategroyId);
    }
    mAnimUnlockCategroyId = 0;

    QZVAdsManager::Inst().TryShowAds(PopAdsType::eNormal, false);
    Open("Level", {QZVLevelModel::Inst().getFirstEnterLevel()});
    if (IsOpen("DataSync")) Close("DataSync");
    Close();
    Boards().EnableUIInput(true);
}

}  // namespace lune
