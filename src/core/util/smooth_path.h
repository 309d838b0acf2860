#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace lune {

/// A uniform Catmull-Rom spline through two or more points.
class SmoothPath {
public:
    SmoothPath() = delete;

    /// `pointSize` samples for each point of the path: the first just after its start, the last on its end.
    static std::vector<Vec3> PointList(std::span<const Vec3> path, int pointSize);
    /// The path with one more point at each end, which set the tangents there. A closed path joins smoothly.
    static std::vector<Vec3> PathControlPointGenerator(std::span<const Vec3> path);
    /// The point at `t` in [0, 1].
    static Vec3 Interp(std::span<const Vec3> pts, float t);
};

}  // namespace lune
