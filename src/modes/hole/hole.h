#pragma once

#include "core/mono.h"

namespace lune {

class BoxCollider;
class QZVUIHoleMode;
class UIRoot;
class Widget;

/// The hole that the player drags over the table. It stays on the table, shrinks with the distance, and has the board
/// look for words under it after every movement. Its parent must share the board's space.
class Hole : public QZVMono {
    REFLECTED(Hole, QZVMono);

public:
    void Init(const Ref<QZVUIHoleMode>& holeModeCtrl) { mHoleModeCtrl = holeModeCtrl; }

    /// Shows it at its starting place. It follows the next drag that starts, not one that is under way.
    void Enable();
    void Disable(bool hide);
    void Hide() { Owner().SetActive(false); }

    /// Goes to the nearest place on the table, and takes the scale that belongs there.
    void MakePositionInRect(Vec3 localPosition);
    /// In world space.
    Rect GetBounds() const;

protected:
    void OnCreate() override;

private:
    void OnHoleDragStart(Ref<Node> go);
    void OnHoleDrag(Ref<Node> go, Vec2 delta);

    Ref<Widget> mHoleWidget;
    Ref<BoxCollider> mCollider;
    Ref<Node> mTouchArea;
    Ref<UIRoot> mRoot;
    Ref<QZVUIHoleMode> mHoleModeCtrl;
    Vec3 mInitialPosition{0};
    bool mIsDragAvailabel = true;
};

}  // namespace lune
