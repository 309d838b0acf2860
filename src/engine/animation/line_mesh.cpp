#include "engine/animation/line_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace lune {
namespace {

constexpr int kCapSteps = 10;
/// In half widths. A sharper corner is blunted, or its point would run far out.
constexpr float kMitreLimit = 1.5f;
/// In widths. Closer points have no dependable direction.
constexpr float kLeastStep = 0.02f;
/// Leaves room for the caps within 16-bit indices.
constexpr size_t kMaxVertices = 65000;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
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

    Rib from = RibAt(0, width / 2);
    float u = 0;
    AddCap(from, 1, u);
    for (size_t point = 1; point < mPath.size(); ++point) {
        const Rib to = RibAt(point, width / 2);
        // Textures clamp at their edges, so the strip is cut wherever the picture starts over.
        float tiles = glm::distance(from.centre, to.centre) / tileLength;
        while (u + tiles > 1 && mVertices.size() < kMaxVertices) {
            const float share = (1 - u) / tiles;
            const Rib seam{glm::mix(from.centre, to.centre, share), glm::mix(from.left, to.left, share)};
            AddStretch(from, seam, u, 1);
            tiles -= 1 - u;
            u = 0;
            from = seam;
        }
        if (mVertices.size() >= kMaxVertices) break;
        AddStretch(from, to, u, u + tiles);
        u += tiles;
        from = to;
    }
    AddCap(from, -1, u);
}

LineMesh::Rib LineMesh::RibAt(size_t point, float halfWidth) const {
    const auto normal = [this](size_t segment) { return LeftOf(glm::normalize(mPath[segment + 1] - mPath[segment])); };
    const Vec2 before = normal(point == 0 ? 0 : point - 1);
    const Vec2 after = normal(std::min(point, mPath.size() - 2));
    const float cosine = glm::length(before + after) / 2;
    if (cosine < 1e-3f) return {mPath[point], before * halfWidth};
    return {mPath[point], glm::normalize(before + after) * halfWidth * std::min(1 / cosine, kMitreLimit)};
}

void LineMesh::AddStretch(const Rib& from, const Rib& to, float fromU, float toU) {
    const auto fromLeft = AddVertex(from.centre + from.left, {fromU, 1});
    const auto fromRight = AddVertex(from.centre - from.left, {fromU, 0});
    const auto toLeft = AddVertex(to.centre + to.left, {toU, 1});
    const auto toRight = AddVertex(to.centre - to.left, {toU, 0});
    mIndices.insert(mIndices.end(), {fromLeft, fromRight, toRight, fromLeft, toRight, toLeft});
}

void LineMesh::AddCap(const Rib& rib, float side, float u) {
    const auto centre = AddVertex(rib.centre, {u, 0.5f});
    for (int step = 0; step <= kCapSteps; ++step) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(step) / kCapSteps;
        const Vec2 outward = rib.left * std::cos(angle) + LeftOf(rib.left) * side * std::sin(angle);
        const auto rim = AddVertex(rib.centre + outward, {u, 1});
        if (step > 0) mIndices.insert(mIndices.end(), {centre, static_cast<std::uint16_t>(rim - 1), rim});
    }
}

std::uint16_t LineMesh::AddVertex(Vec2 position, Vec2 uv) {
    mVertices.push_back({position, uv, mColor});
    return static_cast<std::uint16_t>(mVertices.size() - 1);
}

}  // namespace lune
