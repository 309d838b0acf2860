/*
 * Turns a path into a textured strip of triangles with round ends. Build drops points that lie too
 * close together, opens with a cap, extends the strip to each further point and closes with a
 * second cap. mEnd and mU carry the last cross-section and its position within the texture from
 * one Extend to the next, so the calls must follow the path in order.
 */
#include "engine/animation/line_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

namespace lune {
namespace {

constexpr int kCapSteps = 10;
constexpr float kArcStep = std::numbers::pi_v<float> / kCapSteps;
constexpr float kSharpestMitre = 0.55f * std::numbers::pi_v<float>;
/// In widths. Closer points have no dependable direction.
constexpr float kLeastStep = 0.02f;
/// Leaves room for the caps within 16-bit indices.
constexpr size_t kMaxVertices = 65000;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Positive angles turn towards LeftOf.
Vec2 Turned(Vec2 direction, float radians) {
    return direction * std::cos(radians) + LeftOf(direction) * std::sin(radians);
}

}  // namespace

void LineMesh::Build(std::span<const Vec2> points, float width, float tileLength, const Color& color) {
    mColor = color;
    mPath.clear();
    mVertices.clear();
    mIndices.clear();
    if (width <= 0 || tileLength <= 0) return;
    for (Vec2 point : points) {
        if (mPath.empty() || glm::distance(mPath.back(), point) > width * kLeastStep) mPath.push_back(point);
    }
    if (mPath.size() < 2) return;

    const float halfWidth = width / 2;
    const auto across = [halfWidth](Vec2 centre, Vec2 heading) {
        return Rib{centre + LeftOf(heading) * halfWidth, centre - LeftOf(heading) * halfWidth};
    };
    mEnd = across(mPath[0], glm::normalize(mPath[1] - mPath[0]));
    mU = 0;
    // Side 1 sweeps from the left edge round the back to the right one; the closing cap passes -1
    // to go round the front.
    AddCap(mEnd, 1, mU);
    for (size_t point = 1; point < mPath.size(); ++point) {
        const Vec2 centre = mPath[point];
        const Vec2 in = centre - mPath[point - 1];
        // The last point has no way out and reuses the way in, so its turn is 0 and the strip ends
        // square before the cap.
        const Vec2 out = point + 1 < mPath.size() ? mPath[point + 1] - centre : in;
        const float turn = std::atan2(glm::dot(LeftOf(in), out), glm::dot(in, out));
        const Vec2 heading = glm::normalize(in);
        const float tiles = glm::length(in) / tileLength;
        const float room = std::min(glm::length(in), glm::length(out));
        // A mitre needs room on both sides; without it the corner is swept round.
        if (std::abs(turn) < kSharpestMitre && std::tan(std::abs(turn) / 2) * halfWidth <= room) {
            // Half the turn, with the rib lengthened by 1 / cos, keeps both edges half a width
            // away from either segment. For a right angle at width 10 the rib grows by a factor of
            // 1.41, and the inner corner reaches 5 back along each segment, which is the room
            // tested above.
            Extend(across(centre, Turned(heading, turn / 2) / std::cos(turn / 2)), heading, tiles);
            continue;
        }
        // A turn of 0 takes the mitre, so there is at least one step here. At 18 degrees a step,
        // 120 degrees take 7. Step 0 lays the segment itself; the later ribs pivot on the corner
        // and use up no texture.
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / kArcStep));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 swept = Turned(heading, turn * static_cast<float>(step) / static_cast<float>(steps));
            Extend(across(centre, swept), swept, step == 0 ? tiles : 0);
        }
    }
    AddCap(mEnd, -1, mU);
}

void LineMesh::Extend(Rib to, Vec2 heading, float tiles) {
    // Inside a tight bend an edge would run backwards and fold the strip over itself, which shows through a
    // translucent colour. It waits instead.
    if (glm::dot(to.left - mEnd.left, heading) < 0) to.left = mEnd.left;
    if (glm::dot(to.right - mEnd.right, heading) < 0) to.right = mEnd.right;

    // Textures clamp at their edges, so the strip is cut wherever the picture starts over.
    while (mU + tiles > 1 && mVertices.size() < kMaxVertices) {
        // With mU at 0.75 and 1.5 tiles to go, the pieces run from 0.75 to 1, from 0 to 1 and from
        // 0 to 0.25. mU never passes 1, so tiles is above 0 whenever the loop is entered.
        const float share = (1 - mU) / tiles;
        const Rib seam{glm::mix(mEnd.left, to.left, share), glm::mix(mEnd.right, to.right, share)};
        AddStretch(std::exchange(mEnd, seam), seam, mU, 1);
        tiles -= 1 - std::exchange(mU, 0);
    }
    // At the limit the strip stops growing, and mEnd stays at the last section laid, where the
    // closing cap then goes.
    if (mVertices.size() >= kMaxVertices) return;
    AddStretch(std::exchange(mEnd, to), to, mU, mU + tiles);
    mU += tiles;
}

void LineMesh::AddStretch(const Rib& from, const Rib& to, float fromU, float toU) {
    // Vertices are not shared between stretches, since at a seam the same point needs a u of 1 on
    // one side and 0 on the other.
    const auto fromLeft = AddVertex(from.left, {fromU, 1});
    const auto fromRight = AddVertex(from.right, {fromU, 0});
    const auto toLeft = AddVertex(to.left, {toU, 1});
    const auto toRight = AddVertex(to.right, {toU, 0});
    mIndices.insert(mIndices.end(), {fromLeft, fromRight, toRight, fromLeft, toRight, toLeft});
}

void LineMesh::AddCap(const Rib& rib, float side, float u) {
    const Vec2 middle = (rib.left + rib.right) / 2.0f;
    const Vec2 radius = rib.left - middle;
    const auto centre = AddVertex(middle, {u, 0.5f});
    for (int step = 0; step <= kCapSteps; ++step) {
        const auto rim = AddVertex(middle + Turned(radius, side * kArcStep * static_cast<float>(step)), {u, 1});
        if (step > 0) mIndices.insert(mIndices.end(), {centre, static_cast<std::uint16_t>(rim - 1), rim});
    }
}

std::uint16_t LineMesh::AddVertex(Vec2 position, Vec2 uv) {
    mVertices.push_back({position, uv, mColor});
    return static_cast<std::uint16_t>(mVertices.size() - 1);
}

}  // namespace lune
