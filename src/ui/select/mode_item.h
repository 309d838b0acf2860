#pragma once

#include "core/mono.h"
#include "modes/mode_type.h"

namespace lune {

class Label;
class QZVUISelectMode;
class TextureWidget;

/// One entry of the list of side modes: locked, open, or used up for today.
class ModeItem : public QZVMono {
    REFLECTED(ModeItem, QZVMono);

public:
    void Setup(const Ref<QZVUISelectMode>& board);
    void Refresh();
    bool IsUnlock() const;
    void OnItemClick();

private:
    bool HasEntriesLeft() const;

    ModeType mType = ModeType::eNone;
    Ref<Node> mLockMask;
    Ref<Node> mTomorrowObject;
    Ref<Node> mTitleObject;
    Ref<TextureWidget> mBgTexture;
    Ref<TextureWidget> mIcon;
    Ref<Label> mUnlockDescLabel;
    Ref<Label> mLimitCountLabel;
    Ref<QZVUISelectMode> mModeCtrl;
};

}  // namespace lune
