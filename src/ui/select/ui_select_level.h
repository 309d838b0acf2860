#pragma once

#include "ui/framework/ui.h"

namespace lune {

class Label;
class RecycledList;
class ScrollView;

/// The levels of one chapter. Opens with [chapter] or [chapter, the level to show].
class QZVUISelectLevel : public QZVUI {
    REFLECTED(QZVUISelectLevel, QZVUI);

public:
    /// Scrolls to that level, among the levels that are listed.
    void Reset(int levelId);
    void Refresh();
    void OnBackBtnClick();
    void OnPlayBtnClick(int levelId) { Open("Level", {levelId}); }

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    /// A level of 0 stands for the chapter's last.
    void SetupWrapContent(int levelId);
    void CenterOnCategory(int levelId);
    void OnUpdateItem(Ref<Node> go, int wrapIndex, int realIndex);
    void OnDataSyncEnd(int /*unlockLevel*/, int /*diamond*/) { Refresh(); }

    Ref<Label> mTitleLabel;
    Ref<ScrollView> mScrollView;
    Ref<RecycledList> mWrapContent;
    int mLevelRangeMin = 0;
    int mLevelRangeMax = 0;
    int mCategoryId = 0;
};

}  // namespace lune
