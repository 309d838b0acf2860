/*
 * Moves a panel's content along one axis in answer to drags, throws and the wheel. Input sets the
 * state, and OnLateUpdate advances it each frame: a drag measures its speed, a release coasts on
 * that speed, and coasting that dies out beyond the limits becomes a glide back. The position is
 * not stored but read from the panel's clip offset, which MoveTo changes for every kind of
 * movement here.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/panel.h"

namespace lune {
namespace {

// Rates of exponential approach, a second.
constexpr float kFriction = 3.5f;
constexpr float kEdgeFriction = 40;
constexpr float kGlideRate = 14;
constexpr float kSpeedTracking = 25;

constexpr float kLeastSpeed = 20;
constexpr float kCloseEnough = 0.5f;
constexpr float kGiveBeyondEdge = 0.4f;
constexpr float kWheelStep = 130;

// The share of the remaining way to cover in this time. Two half steps leave as much as one whole
// step, so motion does not depend on the frame rate. At rate 14, 0.1 s covers 1 - e^-1.4, about
// 0.75.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

float Within(ScrollView::Extent limits, float position) {
    return std::clamp(position, limits.start, limits.end);
}

}  // namespace

REGISTER_CLASS(ScrollView) {
    type.Enum("movement", &Self::mMovement, "Vertical Horizontal").Field("padding", &Self::mPadding);
}

Ref<Panel> ScrollView::GetPanel() const {
    return Owner().Require<Panel>(".");
}

float ScrollView::Position() const {
    return Forward(GetPanel()->ClipOffset());
}

float ScrollView::ViewLength() const {
    return std::abs(Forward(GetPanel()->ClipSize()));
}

float ScrollView::Along(const Node& node, Vec2 point) const {
    return Forward(PlacementIn(Owner(), node).Apply(point));
}

float ScrollView::PositionCentring(const Node& node) const {
    return Along(node) - Forward(GetPanel()->ClipCenter());
}

std::optional<ScrollView::Extent> ScrollView::Content() const {
    if (mExtent) return mExtent;
    if (const auto box = ContentBounds(Owner()))
        return Extent{Forward({box->min.x, box->max.y}), Forward({box->max.x, box->min.y})};
    return std::nullopt;
}

// Content from -200 to 500 in a view 400 long, centred on 0 and without padding, gives 0 and 300.
// For content shorter than the view the max makes both limits its start, and so keeps the order
// that std::clamp in Within requires.
ScrollView::Extent ScrollView::Limits() const {
    const std::optional<Extent> content = Content();
    if (!content) return {};
    const float centre = Forward(GetPanel()->ClipCenter());
    const float reach = ViewLength() / 2 - mPadding;
    const float first = content->start + reach - centre;
    return {first, std::max(first, content->end - reach - centre)};
}

float ScrollView::LengthBeyondEnd() const {
    const std::optional<Extent> content = Content();
    return content ? content->end - (Position() + Forward(GetPanel()->ClipCenter()) + ViewLength() / 2) : 0;
}

void ScrollView::SetExtent(std::optional<Extent> extent) {
    mExtent = extent;
    NoteContentChanged();
}

void ScrollView::MoveTo(float position) {
    const Ref<Panel> panel = GetPanel();
    Vec2 offset = panel->ClipOffset();
    (IsHorizontal() ? offset.x : offset.y) = IsHorizontal() ? position : -position;
    // The node moves against the offset, so the clip window stays put while the content passes
    // through it. The shift is in the node's space but its position is in the parent's, hence the
    // conversion.
    const Vec2 shift = PlacementIn(*Owner().Parent(), Owner()).ApplyToVector(offset - panel->ClipOffset());
    Owner().SetLocalPosition(Owner().LocalPosition() - Vec3(shift, 0));
    panel->SetClipOffset(offset);
}

void ScrollView::StopMoving() {
    mState = State::Resting;
    mSpeed = 0;
}

void ScrollView::JumpTo(float position) {
    StopMoving();
    MoveTo(position);
}

void ScrollView::ResetPosition() {
    JumpTo(Limits().start);
}

void ScrollView::GlideTo(float position) {
    mState = State::Gliding;
    mGoal = position;
}

void ScrollView::GlideBy(float distance) {
    // A notch during a glide adds to the goal still ahead, so two quick ones head for 260 rather
    // than fall short.
    const float goal = (mState == State::Gliding ? mGoal : Position()) + distance;
    mSettler ? mSettler(goal) : GlideTo(Within(Limits(), goal));
}

void ScrollView::Scroll(float share) {
    GlideBy(share * ViewLength());
}

void ScrollView::OnWheel(float notches) {
    if (mState != State::Dragged) GlideBy(-notches * (mSettler ? ViewLength() : kWheelStep));
}

void ScrollView::OnPress(bool pressed) {
    if (pressed) {
        // A finger catches a list that is flying by.
        if (mState == State::Coasting) mSpeed = 0;
    } else if (mState == State::Dragged) {
        // The state is set first, because the settler is expected to call GlideTo, which replaces
        // it.
        mState = State::Coasting;
        // Speed over friction is how far a throw would coast, so 700 a second goes 200 further, or
        // half a view if that is less.
        if (mSettler) mSettler(Position() + std::clamp(mSpeed / kFriction, -ViewLength() / 2, ViewLength() / 2));
    }
}

void ScrollView::OnDragStart() {
    mState = State::Dragged;
    mSpeed = mDraggedThisFrame = 0;
}

void ScrollView::OnDrag(Vec2 delta) {
    const Camera* camera = Camera::Main();
    if (mState != State::Dragged || !camera) return;
    const Vec2 inWorld(camera->ScreenToWorld(delta) - camera->ScreenToWorld(Vec2(0)));
    float distance = -Forward(Owner().ToWorld().Inverse().ApplyToVector(inWorld));
    if (const float next = Position() + distance; Within(Limits(), next) != next) distance *= kGiveBeyondEdge;
    mDraggedThisFrame += distance;
    MoveTo(Position() + distance);
}

// A glide is finished at once here. The state is read before StopMoving clears it, and the handler
// runs last, with the view at rest.
void ScrollView::OnDisable() {
    if (mState == State::Gliding) MoveTo(mGoal);
    const bool arrives = mState == State::Gliding;
    StopMoving();
    if (arrives) onArrived.Raise();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    switch (mState) {
        case State::Resting:
            // The flag is cleared only at rest, so a change that comes during a movement waits for
            // its end.
            if (std::exchange(mContentChanged, false) && !mSettler) MoveTo(Within(Limits(), Position()));
            break;
        case State::Dragged:
            // Taking the sum and leaving 0 lets the speed of a finger held still die down before
            // the release.
            mSpeed = Lerp(mSpeed, std::exchange(mDraggedThisFrame, 0) / seconds, Approach(kSpeedTracking, seconds));
            break;
        case State::Coasting: Coast(seconds); break;
        case State::Gliding: Glide(seconds); break;
    }
}

void ScrollView::Coast(float seconds) {
    MoveTo(Position() + mSpeed * seconds);
    const float allowed = Within(Limits(), Position());
    const bool beyond = allowed != Position();
    mSpeed *= 1 - Approach(beyond ? kEdgeFriction : kFriction, seconds);
    if (std::abs(mSpeed) < kLeastSpeed) beyond ? GlideTo(allowed) : StopMoving();
}

void ScrollView::Glide(float seconds) {
    if (std::abs(mGoal - Position()) > kCloseEnough)
        return MoveTo(Lerp(Position(), mGoal, Approach(kGlideRate, seconds)));
    // The approach alone never quite arrives, so the last half unit is a jump. It also ends the
    // glide before the handler runs, which may then start another.
    JumpTo(mGoal);
    onArrived.Raise();
}

}  // namespace lune
