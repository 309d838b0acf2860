#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/math.h"

namespace lune {

/// What an animation can change about one bone, slot or node.
enum class Property { X, Y, Angle, ScaleX, ScaleY, Alpha, Red, Green, Blue, Show, Count };

/// The animated state of one bone, slot or node. Position, angle and scale are relative to its rest pose.
struct Channels {
    static constexpr float kOwnAttachment = -2;
    static constexpr float kNoAttachment = -1;

    std::array<float, static_cast<size_t>(Property::Count)> values{0, 0, 0, 1, 1, 1, 1, 1, 1, kOwnAttachment};

    float& operator[](Property property) { return values[static_cast<size_t>(property)]; }
    float operator[](Property property) const { return values[static_cast<size_t>(property)]; }

    Vec2 Offset() const { return {(*this)[Property::X], (*this)[Property::Y]}; }
    Vec2 Scale() const { return {(*this)[Property::ScaleX], (*this)[Property::ScaleY]}; }
};

/// One entry for each target of a set of motions.
using Pose = std::vector<Channels>;

/// Draws `pose` back towards `from`: a share of 0 gives `from`, 1 leaves it. Attachments do not blend.
void BlendFrom(const Pose& from, float share, Pose& pose);

/// The course of one property of one target.
struct Timeline {
    size_t target = 0;
    Property property = Property::X;
    Curve curve;
};

/// A named animation: timelines over a length of time.
struct Motion {
    std::string name;
    float length = 0;
    bool loops = false;  ///< For clips; a skeleton is told with each request.
    std::vector<Timeline> timelines;

    /// Overwrites the properties that this motion moves and leaves the others.
    void Apply(float time, const Pose& rest, Pose& pose) const;
};

/// The motion of that name, or null.
const Motion* FindMotion(std::span<const Motion> motions, std::string_view name);

}  // namespace lune
