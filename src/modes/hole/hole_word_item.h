#pragma once

#include <map>
#include <string>

#include "core/mono.h"

namespace lune {

class BoxCollider;
class Hole;
class Sprite;

enum class ItemState { eNone = 0, eShake = 1, eDrop = 2 };

/// One letter of a word on the table: it stands, trembles, or slides into the hole. Boxes are in world space.
class HoleWordItem : public QZVMono {
    REFLECTED(HoleWordItem, QZVMono);

public:
    void SetLetter(const std::string& letter, int letterStyle);
    void Clear();

    void ChangeState(ItemState state);
    void Shake() { ChangeState(ItemState::eShake); }
    void StopShake() { ChangeState(ItemState::eNone); }
    /// A letter that is not to drop directly heads for the rim on its own side.
    void DropToHole(const Ref<Hole>& hole, bool isDirectlyDrop, float delay, float dropTime);

    int GetWidth() const;
    int GetHeight() const;
    Rect GetBounds() const;
    bool IsIntersect(const Rect& box) const { return GetBounds().Overlaps(box); }
    /// Whether the box holds the letter's centre.
    bool IsHit(const Rect& box) const { return box.Contains(Vec2(Owner().Position())); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnStateShake();
    void OnStateDrop();
    Vec3 DropTarget() const;

    Ref<Sprite> mLetterSprite;
    Ref<BoxCollider> mCollider;
    ItemState mCurrentState = ItemState::eNone;
    std::map<ItemState, void (HoleWordItem::*)()> mStateFunList;
    Ref<Hole> mHole;
    float mDelay = 0;
    float mDropTime = 1;
    float mStateTime = 0;
    bool mIsDirectlyDrop = false;
};

}  // namespace lune
