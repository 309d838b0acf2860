/*
 * Animates a node's scale as a factor on its resting scale. Holding moves the factor towards the
 * pressed scale, and a click starts the spring back, at whose end onFinished is raised. ShowFactor
 * does all the writing of the scale.
 */
#include "engine/widgets/controls/press_animation.h"

#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/easing.h"

namespace lune {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.14f;

// Shared by all instances and changed only in SetPending.
int gPendingClicks = 0;

}  // namespace

REGISTER_CLASS(PressAnimation) {
    type.Field("onClick", &Self::onFinished)
        .Field("target", &Self::mTarget)
        .Field("pressedScale", &Self::mPressedScale);
}

bool PressAnimation::IsAnyPending() {
    return gPendingClicks > 0;
}

void PressAnimation::OnClick() {
    // Further clicks during the spring are ignored, so one animation raises one event.
    if (!IsRunning() || mPending) return;
    mSinceClick = 0;
    SetPending(true);
}

void PressAnimation::OnUpdate() {
    if (mPending) {
        mSinceClick += Time::Delta();
        ShowFactor(std::lerp(mPressedScale, 1.0f, Eased(Easing::Back, mSinceClick / kSpringSeconds)));
        if (mSinceClick < kSpringSeconds) return;
        // Cleared before raising, so that handlers no longer see this click as pending, even if
        // they hide the node.
        SetPending(false);
        onFinished.Raise();
    } else if (const float goal = mHeld ? mPressedScale : 1; mFactor != goal) {
        // The whole way takes kSinkSeconds: with a pressed scale of 0.92 and frames of 0.02
        // seconds, each step is about 0.027, and the third arrives.
        const float step = std::abs(1 - mPressedScale) * Time::Delta() / kSinkSeconds;
        ShowFactor(std::clamp(goal, mFactor - step, mFactor + step));
    }
}

void PressAnimation::OnDisable() {
    mHeld = false;
    SetPending(false);
    ShowFactor(1);
}

void PressAnimation::SetPending(bool pending) {
    // Counts only real changes, so repeated calls with the same value do not upset the total.
    if (std::exchange(mPending, pending) != pending) gPendingClicks += pending ? 1 : -1;
}

void PressAnimation::ShowFactor(float factor) {
    if (factor == mFactor) return;
    Node& target = mTarget ? *mTarget : Owner();
    // Any scale but the one written last is somebody else's wish, and becomes the one to return to.
    if (target.LocalScale() != mRestScale * mFactor) mRestScale = target.LocalScale();
    mFactor = factor;
    target.SetLocalScale(mRestScale * mFactor);
}

}  // namespace lune
