/*
 * Samples a smooth curve through a path. PathControlPointGenerator adds a point at each end, and
 * Interp evaluates one cubic over four neighbouring controls, so n path points give n - 1
 * sections.
 */
#include "core/util/smooth_path.h"

#include <algorithm>

#include "core/tools.h"

namespace lune {
namespace {

/// Ends nearer to each other than the root of this make a closed path.
constexpr float kClosedSquaredGap = 1e-10f;

}  // namespace

std::vector<Vec3> SmoothPath::PointList(std::span<const Vec3> path, int pointSize) {
    const std::vector<Vec3> controls = PathControlPointGenerator(path);
    const int count = pointSize * static_cast<int>(path.size());
    std::vector<Vec3> points;
    for (int i = 1; i <= count; ++i) points.push_back(Interp(controls, static_cast<float>(i) / count));
    return points;
}

std::vector<Vec3> SmoothPath::PathControlPointGenerator(std::span<const Vec3> path) {
    QZVTools::Assert(path.size() >= 2, "A path needs at least two points");
    const Vec3 second = path[1];
    const Vec3 lastButOne = path[path.size() - 2];
    const Vec3 gap = path.back() - path.front();
    const bool closed = glm::dot(gap, gap) < kClosedSquaredGap;

    // An open end mirrors its neighbour: from 0 and 10 comes -10. A closed one borrows the
    // neighbour across the seam, so both ends get the same tangent.
    std::vector<Vec3> controls{closed ? lastButOne : 2.0f * path.front() - second};
    controls.insert(controls.end(), path.begin(), path.end());
    controls.push_back(closed ? second : 2.0f * path.back() - lastButOne);
    return controls;
}

Vec3 SmoothPath::Interp(std::span<const Vec3> pts, float t) {
    const int sections = static_cast<int>(pts.size()) - 3;
    QZVTools::Assert(sections > 0, "A spline needs at least four control points");
    const float scaled = t * sections;
    // At t = 1 the section would be one too many: five controls make two sections, `scaled` is 2,
    // k is held at 1 and u becomes 1, the end of the last section.
    const int k = std::clamp(static_cast<int>(scaled), 0, sections - 1);
    const float u = scaled - k;

    // The curve runs from b at u = 0 to c at u = 1, while a and d only shape its slopes.
    const Vec3 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
    return 0.5f * ((3.0f * (b - c) + d - a) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (c - a) * u + 2.0f * b);
}

}  // namespace lune
