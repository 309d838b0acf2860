/*
 * Turns linear progress into eased progress by one formula per easing, and looks easings up by
 * name. Eased settles both ends before it picks a formula, so rounding cannot move them and the
 * formulas only see values strictly between 0 and 1.
 */
#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace lune {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.7f;

constexpr std::pair<std::string_view, Easing> kNames[] = {
    {"linear", Easing::Linear}, {"smooth", Easing::Smooth},   {"in", Easing::In},         {"out", Easing::Out},
    {"back", Easing::Back},     {"elastic", Easing::Elastic}, {"bounce", Easing::Bounce}, {"step", Easing::Step},
};

/// A free fall, then two hops that each last half as long as the one before.
float Bounced(float t) {
    // The fall takes 0.4 and the hops 0.4 and 0.2, which add up to 1. The hops peak at 0.6 and
    // 0.9, where the value dips to 0.75 and 0.9375.
    constexpr float kFall = 0.4f;
    const auto drop = [t](float apex) { return (t - apex) * (t - apex) / (kFall * kFall); };
    if (t < kFall) return drop(0);
    if (t < 2 * kFall) return 0.75f + drop(1.5f * kFall);
    return 0.9375f + drop(2.25f * kFall);
}

}  // namespace

float Eased(Easing easing, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float left = 1 - progress;
    switch (easing) {
        case Easing::Linear: return progress;
        case Easing::Smooth: return 0.5f - 0.5f * std::cos(kPi * progress);
        case Easing::In: return progress * progress;
        case Easing::Out: return 1 - left * left;
        // Passes the target at about 0.37, peaks near 1.1 at 0.58 and then sinks back to 1.
        case Easing::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        // The swings shrink with the cube of what is left: about 1.51 at 0.2.
        case Easing::Elastic: return 1 - left * left * left * std::cos(5 * kPi * progress);
        case Easing::Bounce: return Bounced(progress);
        // The jump to 1 comes from the end check above.
        case Easing::Step: return 0;
    }
    return progress;
}

std::optional<Easing> FindEasing(std::string_view name) {
    for (const auto& [spelling, easing] : kNames) {
        if (spelling == name) return easing;
    }
    return std::nullopt;
}

}  // namespace lune
