#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace lune {

/// A rectangle on a node that takes touches, stops rays and makes contacts, for as long as it is running.
/// Until given a size it follows the node's widget, or else its panel's clip, or else the widgets below it.
class BoxCollider : public Component {
    REFLECTED(BoxCollider, Component);

public:
    /// Only until a collider is next switched on or off.
    static std::span<BoxCollider* const> AllRunning();

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { mSize = size; }
    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset) { mOffset = offset; }

    Rect LocalRect() const;
    /// The axis-aligned box around it in world space, current right after a move.
    Rect Bounds() const;
    /// Whether the rectangle itself, turned as its node is, holds a world point. At scale 0 it holds none.
    bool Covers(Vec2 worldPoint) const;

    bool TakesTouches() const { return mTakesTouches; }

    /// Raised once with each collider that has come to overlap this one. To have a listener makes it a trigger.
    Event<Ref<BoxCollider>> onTriggerEnter;

    /// Finds the new contacts of all triggers and reports them; once a frame.
    static void ReportContacts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportOwnContacts();

    std::optional<Vec2> mSize;
    Vec2 mOffset{0};
    float mMargin = 0;
    bool mTakesTouches = true;
    std::vector<Ref<BoxCollider>> mContacts;
};

}  // namespace lune
