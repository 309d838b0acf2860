/*
 * Moves a node through an endless cycle. OnUpdate turns elapsed time into a point from 0 to 1 and
 * passes Shift the point last shown and the new one; most motions apply just the difference, so
 * changes made by other code survive. OnDisable shifts back to point 0, where each motion adds
 * nothing.
 */
#include "engine/tween/idle_motion.h"

#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"
#include "engine/render/visual.h"

namespace lune {
namespace {

constexpr float kFullTurn = 360;

/// From 0 to 1, to -1 and back.
float Swing(float cycle) {
    return std::sin(cycle * kFullTurn * kRadiansPerDegree);
}

/// From 0 to 1 and back.
float Swell(float cycle) {
    return 0.5f - 0.5f * std::cos(cycle * kFullTurn * kRadiansPerDegree);
}

}  // namespace

REGISTER_CLASS(IdleMotion) {
    type.Field("period", &Self::mPeriod).Field("phase", &Self::mPhase);
}
REGISTER_CLASS(Spin) {
    type.Field("clockwise", &Self::mClockwise);
}
REGISTER_CLASS(Sway) {
    type.Field("degrees", &Self::mDegrees);
}
REGISTER_CLASS(Bob) {
    type.Field("reach", &Self::mReach);
}
REGISTER_CLASS(Pulse) {
    type.Field("peak", &Self::mPeak);
}
REGISTER_CLASS(Twinkle) {
    type.Field("dimmest", &Self::mDimmest);
}

void IdleMotion::OnUpdate() {
    if (mPeriod <= 0) return;
    mTime = std::fmod(mTime + Time::Delta(), mPeriod);
    // With a period of 2 and a phase of 0.75, a time of 1 gives 1.25, which wraps to 0.25.
    const float cycle = std::fmod(mTime / mPeriod + mPhase, 1.0f);
    Shift(std::exchange(mShown, cycle), cycle);
}

void IdleMotion::OnDisable() {
    Shift(std::exchange(mShown, 0), 0);
    mTime = 0;
}

void Spin::Shift(float from, float to) {
    // The wrap from 0.9 to 0.1 turns by 288 the other way instead of 72 onward, which ends at the
    // same angle.
    Owner().SetLocalAngle(Owner().LocalAngle() + (to - from) * (mClockwise ? -kFullTurn : kFullTurn));
}

void Sway::Shift(float from, float to) {
    Owner().SetLocalAngle(Owner().LocalAngle() + (Swing(to) - Swing(from)) * mDegrees);
}

void Bob::Shift(float from, float to) {
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(mReach * (Swing(to) - Swing(from)), 0));
}

void Pulse::Shift(float from, float to) {
    const float before = Lerp(1.0f, mPeak, Swell(from));
    // Scale is changed by a ratio, so the earlier factor is divided out first.
    if (before > 0) Owner().SetLocalScale(Owner().LocalScale() * (Lerp(1.0f, mPeak, Swell(to)) / before));
}

void Twinkle::Shift(float /*from*/, float to) {
    // Alpha is set outright, replacing whatever other code gave it.
    if (const auto visual = Owner().Get<Visual>()) visual->SetAlpha(Lerp(1.0f, mDimmest, Swell(to)));
}

}  // namespace lune
