#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/input/input_target.h"

namespace lune {

/// Which devices reach the widgets. The pointer counts while either of its two switches is on.
struct InputSwitches {
    bool mouse = true;
    bool keyboard = true;
    bool touch = true;
    bool controller = true;

    bool operator==(const InputSwitches&) const = default;
};

/// The one pointer and the keys. Points are pixels of the logical screen, from its bottom left corner.
class Input {
public:
    // What the game polls. The switches do not apply here.

    static Vec2 PointerPosition();
    /// As the main camera sees it.
    static Vec3 PointerWorldPosition();
    /// Every point that it was dragged through in this frame, in order. A quick hand passes several.
    static std::span<const Vec2> DragTrail();
    /// True during one frame.
    static bool BackKeyDown();

    static InputSwitches Switches();
    static void SetSwitches(InputSwitches switches);
    static bool IsPointerEnabled();

    /// The node that a touch at this point would go to, switches aside; empty when there is none.
    static Ref<Node> NodeAt(Vec2 point);

    // What the platform reports. It is queued, and delivered during the coming frames.

    static void MovePointer(Vec2 point);
    static void PressPointer(Vec2 point);
    static void ReleasePointer(Vec2 point);
    /// Positive away from the player, which scrolls back towards the start.
    static void TurnWheel(float notches);
    static void PressBack();
    /// In UTF-8.
    static void TypeText(std::string text);
    static void PressKey(EditKey key);

    /// Drops what is queued and lets go at once, without a click, as when the window loses focus.
    static void CancelPointer();
    /// Whether anything reported is still to be delivered.
    static bool HasQueuedEvents();

    /// Delivers this frame's share of the queue; once a frame, before the per-frame hooks.
    static void Dispatch();
};

}  // namespace lune
