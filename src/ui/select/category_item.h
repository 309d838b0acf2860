#pragma once

#include "core/mono.h"

namespace lune {

class Button;
class Label;
class Skeleton;
class Sprite;

/// One row of the chapter list.
class CategoryItem : public QZVMono {
    REFLECTED(CategoryItem, QZVMono);

public:
    /// The last chapter that is open to the player.
    static int ReachedCategory();

    /// Shows the chapter as the player's progress has it.
    void Refresh(int categoryId);
    /// These show it as it was before its animation.
    void LockStyle(int categoryId) { Show(categoryId, false, false); }
    void UnfinishStyle(int categoryId) { Show(categoryId, true, false); }

    Task CoPlayFinishAnimation(int categoryId);
    Task CoPlayUnlockAnimation(int categoryId);

    void OnPlayBtnClick();

private:
    void Show(int categoryId, bool isOpen, bool isFinished);
    void _ShowBaseInfo(int categoryId);

    Ref<Label> mCookPointLabel;
    Ref<Label> mNameLabel;
    Ref<Label> mDescLabel;
    Ref<Sprite> mPicture;
    Ref<Node> mLockNode;
    Ref<Node> mHeartNode;
    Ref<Node> mMedalNode;
    Ref<Button> mPlayBtn;
    Ref<Skeleton> mHeartAnimation;
    Ref<Skeleton> mMedalAnimation;
    int mCategoryId = 0;
};

}  // namespace lune
