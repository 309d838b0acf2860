/*
 * Turns timelines into channel values. Apply writes a motion's keyed values into a pose, and
 * BlendFrom mixes such a pose with another.
 */
#include "engine/animation/motion.h"

#include <algorithm>
#include <cmath>

namespace lune {

void BlendFrom(const Pose& from, float share, Pose& pose) {
    for (size_t target = 0; target < pose.size(); ++target) {
        // Stops before Show, whose values are picture indices and markers, so a mix of two could
        // name a third picture.
        for (size_t i = 0; i < static_cast<size_t>(Property::Show); ++i) {
            float& value = pose[target].values[i];
            value = std::lerp(from[target].values[i], value, share);
        }
    }
}

void Motion::Apply(float time, const Pose& rest, Pose& pose) const {
    // Back to rest before the loop below adds or multiplies, so several timelines of one property
    // build on rest and not on what the pose held before.
    for (const Timeline& line : timelines) pose[line.target][line.property] = rest[line.target][line.property];

    for (const Timeline& line : timelines) {
        if (time < line.curve.keys.front().time) continue;
        float& value = pose[line.target][line.property];
        const float keyed = line.curve.At(time);
        if (line.property <= Property::Angle) {
            value += keyed;
        } else if (line.property <= Property::ScaleY) {
            value *= keyed;
        } else {
            value = keyed;
        }
    }
}

const Motion* FindMotion(std::span<const Motion> motions, std::string_view name) {
    const auto found = std::ranges::find(motions, name, &Motion::name);
    return found == motions.end() ? nullptr : &*found;
}

}  // namespace lune
