#pragma once

#include "engine/input/input_target.h"
#include "engine/reflect/event.h"

namespace lune {

/// Sinks its node under the pointer and springs it back after a click. What the click does waits for that to finish,
/// and is dropped when the node is hidden before.
class PressAnimation : public InputTarget {
    REFLECTED(PressAnimation, InputTarget);

public:
    /// Whether any click is still waiting for its animation.
    static bool IsAnyPending();

    /// By name: `onFinished.Add(NamedCall{board, "OnYesBtnClick", args})`. Templates call it onClick.
    Event<> onFinished;

    void OnPress(bool pressed) override { mHeld = pressed; }
    void OnClick() override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetPending(bool pending);
    void ShowFactor(float factor);

    Ref<Node> mTarget;
    float mPressedScale = 0.92f;

    bool mHeld = false;
    bool mPending = false;
    float mSinceClick = 0;
    float mFactor = 1;
    Vec3 mRestScale{1};
};

}  // namespace lune
