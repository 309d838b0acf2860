#pragma once

#include <functional>
#include <optional>

#include "engine/base/math.h"
#include "engine/input/input_target.h"
#include "engine/reflect/event.h"

namespace lune {

class Panel;

/// Scrolls the content of the clipping panel on its node, by a drag anywhere inside and by the wheel.
///
/// It moves the node one way and the panel's clip offset the other, so code that places the node anew also zeroes that
/// offset. A *position* is how far the view has gone towards the end: down, or to the right.
class ScrollView : public InputTarget {
    REFLECTED(ScrollView, InputTarget);

public:
    enum class Movement { Vertical, Horizontal };

    /// The stretch that content takes up along the view's movement, measured like positions.
    struct Extent {
        float start = 0;
        float end = 0;
    };

    Ref<Panel> GetPanel() const;
    bool IsHorizontal() const { return mMovement == Movement::Horizontal; }

    float Position() const;
    /// How much of the content lies past the view's end, below it or to its right; 0 or less when none does.
    float LengthBeyondEnd() const;
    /// These end any drag or glide, and move at once: to a position (0 is as the template placed it), or to where
    /// the content starts.
    void JumpTo(float position);
    void ResetPosition();
    /// Ends any drag or glide where it is.
    void StopMoving();

    /// Glides by a share of the view's length, but no further than the content goes.
    void Scroll(float share);
    /// Glides to a position, even one beyond the content. Raises onArrived there, unless interrupted.
    void GlideTo(float position);
    /// The position that puts a node below this one in the middle of the view.
    float PositionCentring(const Node& node) const;
    /// How far a point of a node below this one lies along the movement.
    float Along(const Node& node, Vec2 point = Vec2(0)) const;

    /// Brings the content back into view if it has shrunk or moved.
    void NoteContentChanged() { mContentChanged = true; }
    /// For content that is not all there: replaces the box around the widgets.
    void SetExtent(std::optional<Extent> extent);
    /// For content that settles by itself. The handler gets the position that a throw or the wheel is heading for, and
    /// is expected to call GlideTo.
    void SetSettler(std::function<void(float position)> settler) { mSettler = std::move(settler); }

    Event<> onArrived;

    bool Scrolls() const override { return true; }
    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnWheel(float notches) override;

protected:
    void OnEnable() override { NoteContentChanged(); }
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    enum class State { Resting, Dragged, Coasting, Gliding };

    float Forward(Vec2 vector) const { return IsHorizontal() ? vector.x : -vector.y; }
    float ViewLength() const;
    /// Where the content starts and ends, in the view's own space; nothing when it is empty.
    std::optional<Extent> Content() const;
    /// The least and the greatest position at which the content fills the view.
    Extent Limits() const;
    void MoveTo(float position);
    void GlideBy(float distance);
    void Coast(float seconds);
    void Glide(float seconds);

    Movement mMovement = Movement::Vertical;
    float mPadding = 0;

    std::optional<Extent> mExtent;
    std::function<void(float)> mSettler;
    bool mContentChanged = false;
    State mState = State::Resting;
    float mSpeed = 0;
    float mDraggedThisFrame = 0;
    float mGoal = 0;
};

}  // namespace lune
