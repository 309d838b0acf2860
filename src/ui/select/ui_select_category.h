#pragma once

#include "ui/framework/ui.h"

namespace lune {

class CategoryItem;
class RecycledList;
class ScrollView;

/// The chapter list. Opens with [], [chapter] or [chapter, true]; the last celebrates that chapter, unlocks the next
/// and then goes on to the next level by itself.
class QZVUISelectCategory : public QZVUI {
    REFLECTED(QZVUISelectCategory, QZVUI);

public:
    void OnBackBtnClick() { Open("MainView"); }
    void UpdateView();

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override { ClearWrapContent(); }

private:
    /// A chapter of 0 stands for the one that the player has reached.
    void SetupWrapContent(int categoryId);
    void ClearWrapContent();
    void CenterOnCategory(int categoryId);
    void OnUpdateItem(Ref<Node> go, int wrapIndex, int realIndex);

    Task CoPlayUnlockAni();
    /// Empty unless a row shows that chapter.
    Ref<CategoryItem> FindRow(int categoryId) const;

    Ref<RecycledList> mWrapContent;
    Ref<ScrollView> mScrollView;
    // The chapters whose animations are still to play; 0 for none.
    int mAnimFinishCategoryId = 0;
    int mAnimUnlockCategroyId = 0;
};

}  // namespace lune
