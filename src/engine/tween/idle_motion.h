#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lune {

/// The base of the endless little movements that templates put on decorations. Unlike tweens, they rest while hidden.
class IdleMotion : public Component {
    REFLECTED(IdleMotion, Component);

protected:
    /// Changes the node from one point of the cycle to another, each from 0 to 1. Working by differences leaves other
    /// code free to place the node.
    virtual void Shift(float from, float to) = 0;

    void OnUpdate() override;
    void OnDisable() override;

private:
    float mPeriod = 2;
    float mPhase = 0;
    float mTime = 0;
    float mShown = 0;
};

/// Turns its node once in every period.
class Spin : public IdleMotion {
    REFLECTED(Spin, IdleMotion);

private:
    void Shift(float from, float to) override;

    bool mClockwise = true;
};

/// Rocks its node to either side.
class Sway : public IdleMotion {
    REFLECTED(Sway, IdleMotion);

private:
    void Shift(float from, float to) override;

    float mDegrees = 5;
};

/// Floats its node to either side of its place.
class Bob : public IdleMotion {
    REFLECTED(Bob, IdleMotion);

private:
    void Shift(float from, float to) override;

    Vec2 mReach{0, 8};
};

/// Swells its node and lets it shrink back.
class Pulse : public IdleMotion {
    REFLECTED(Pulse, IdleMotion);

private:
    void Shift(float from, float to) override;

    float mPeak = 1.06f;
};

/// Dims its node's widget from full alpha and lets it light up again.
class Twinkle : public IdleMotion {
    REFLECTED(Twinkle, IdleMotion);

private:
    void Shift(float from, float to) override;

    float mDimmest = 0.3f;
};

}  // namespace lune
