/*
 * Turns shapes in local space into the vertices, indices and draw calls of a DrawList. Place sets
 * the transform, tint and clip, Use then picks texture and shader, and the Draw methods transform
 * the corners, pack the colours and append. Each of them goes through Extend before it appends,
 * which opens a new draw call or lengthens the last one.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/base/error.h"
#include "engine/render/sprite_pages.h"

namespace lune {
namespace {

std::array<Vec2, 4> Corners(const Rect& area) {
    // Runs around the area from its minimum corner: bottom left, bottom right, top right, top
    // left. Positions, texture coordinates and DrawRect's colours are paired by this order.
    return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

std::array<Vec2, 4> Transformed(const Affine& transform, std::array<Vec2, 4> points) {
    for (Vec2& point : points) point = transform.Apply(point);
    return points;
}

}  // namespace

void Painter::Place(const Placement& placement) {
    mPlacement = placement;
    // The state holds a copy of the clip, and for masks the inverse transform, so it is rebuilt
    // here. A caller must therefore choose its picture after Place.
    Use(nullptr);
}

void Painter::Use(Texture* texture, const Material* material, Blend blend) {
    mState = {};
    mState.texture = texture ? texture : Texture::White().get();
    mState.clip = mPlacement.clip;
    mState.shader = material ? material->GetShader() : Shader::Plain;
    // Only masks carry the inverse transform. Left out of other states, it does not keep shapes of
    // differently placed nodes from sharing a draw call. A mask here also means that `material` is
    // not null.
    if (mState.shader == Shader::RectangleMask || mState.shader == Shader::CircleMask) {
        mState.parameters = material->GetParameters();
        mState.pixelToLocal = mPlacement.localToPixel.Inverse();
    }
    mBlend = blend;
    mStateChanged = true;
}

void Painter::DrawRect(const Rect& area, const Rect& uv, const Color& bottom, const Color& top) {
    const auto pixels = Transformed(mPlacement.localToPixel, Corners(area));
    if (IsOutsideClip(pixels)) return;
    const Rgba low = Pack(bottom);
    const Rgba high = top == bottom ? low : Pack(top);
    AddQuad(pixels, Corners(uv), std::array{low, low, high, high});
}

void Painter::DrawQuad(std::span<const MeshVertex, 4> corners) {
    std::array<Vec2, 4> pixels;
    std::array<Vec2, 4> uvs;
    std::array<Rgba, 4> colors;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        pixels[i] = mPlacement.localToPixel.Apply(corners[i].position);
        uvs[i] = corners[i].uv;
        colors[i] = Pack(corners[i].color);
    }
    if (!IsOutsideClip(pixels)) AddQuad(pixels, uvs, colors);
}

void Painter::DrawMesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) {
    if (indices.empty()) return;
    // Checked before anything is appended, so an error leaves the list as it was.
    if (indices.size() % 3 != 0 || *std::ranges::max_element(indices) >= vertices.size()) {
        throw Error("A mesh's triangles do not fit its vertices");
    }
    // Has to come before the appends: a new call starts at the present end of the indices, and
    // OnPage needs the offset and scale that are set in there.
    Extend(indices.size());
    const auto first = static_cast<std::uint32_t>(mList.vertices.size());
    // Mesh indices count from the mesh's own first vertex, so they are shifted to where its
    // vertices begin in the shared list.
    for (const std::uint16_t index : indices) mList.indices.push_back(first + index);
    for (const MeshVertex& vertex : vertices) {
        mList.vertices.push_back(
            {mPlacement.localToPixel.Apply(vertex.position), OnPage(vertex.uv), Pack(vertex.color)});
    }
}

float Painter::PixelsPerUnit() const {
    const Affine& transform = mPlacement.localToPixel;
    // Under uneven scaling the larger axis counts.
    return std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
}

bool Painter::CanSee(const Rect& area) const {
    return !IsOutsideClip(Transformed(mPlacement.localToPixel, Corners(area)));
}

Rgba Painter::Pack(const Color& color) const {
    const Color& tint = mPlacement.tint;
    // Alpha is scaled to 255 first and then multiplies each channel. Full red at alpha 0.5 gives
    // 127.5, and adding a half before the cut stores 128 for both red and alpha.
    const float alpha = Clamp01(color.a * tint.a) * 255;
    const auto channel = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
    // Premultiplied colour with no alpha adds light and hides nothing, so glows need no blend state of their own.
    return {channel(color.r * tint.r), channel(color.g * tint.g), channel(color.b * tint.b),
            channel(mBlend == Blend::Additive ? 0.0f : 1.0f)};
}

bool Painter::IsOutsideClip(std::span<const Vec2, 4> pixels) const {
    const Vec2 low = glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3]));
    const Vec2 high = glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]));
    const PixelRect& clip = mPlacement.clip;
    const Vec2 clipLow(clip.x, clip.y);
    const Vec2 clipHigh(clip.x + clip.width, clip.y + clip.height);
    // Compares bounding boxes, so a turned shape near a corner may be kept although it misses the
    // clip, but nothing visible is dropped. Touching an edge counts as outside: a shape starting
    // at x = 100 is dropped by a clip that ends there.
    return high.x <= clipLow.x || high.y <= clipLow.y || low.x >= clipHigh.x || low.y >= clipHigh.y;
}

void Painter::AddQuad(std::span<const Vec2, 4> pixels, std::span<const Vec2, 4> uvs, std::span<const Rgba, 4> colors) {
    constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
    Extend(kTriangles.size());
    const auto first = static_cast<std::uint32_t>(mList.vertices.size());
    for (const std::uint32_t index : kTriangles) mList.indices.push_back(first + index);
    for (std::size_t i = 0; i < pixels.size(); ++i) mList.vertices.push_back({pixels[i], OnPage(uvs[i]), colors[i]});
}

void Painter::Extend(std::size_t indexCount) {
    if (mStateChanged) {
        // Only now is it sure that the picture shows, and so deserves a place on a page.
        Texture& picture = *mState.texture;
        // Sprites found on the same page end up with the same texture, so different pictures can
        // join one draw call.
        const auto spot = picture.IsSprite() ? SpritePages::Shared().Locate(picture) : SpritePages::Spot{&picture};
        mState.texture = spot.texture;
        mState.textureRevision = spot.texture->Revision();
        mUvOffset = spot.offset;
        mUvScale = spot.scale;
    }
    // mCanJoin starts out false and is tested first, so back() is not reached before this painter
    // has added a call. Only the last call can be joined, which keeps the drawing order. The
    // comparison needs the page's texture, hence its place after the lookup.
    if (!mCanJoin || (mStateChanged && mList.calls.back().state != mState)) {
        mList.calls.push_back({mState, static_cast<std::uint32_t>(mList.indices.size()), 0, mPlacement.cameraDepth, 0});
    }
    mCanJoin = true;
    mStateChanged = false;
    // Two quads that join make one call of 12 indices.
    mList.calls.back().indexCount += static_cast<std::uint32_t>(indexCount);
}

}  // namespace lune
