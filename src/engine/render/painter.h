#pragma once

#include <cstdint>
#include <span>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

namespace lune {

/// A corner of a triangle in its node's local space.
struct MeshVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    /// With straight alpha.
    Color color{1, 1, 1, 1};
};

enum class Blend { Normal, Additive };

/// The whole of a texture, in texture coordinates.
inline const Rect kWholeTexture{Vec2(0, 0), Vec2(1, 1)};

/// What a visual draws with. It takes shapes in the node's local space, applies the tree's transform, alpha and clip,
/// drops what cannot be seen and joins the rest into as few draw calls as it can.
class Painter {
public:
    explicit Painter(DrawList& list) : mList(list) {}

    /// Chooses the picture (null for plain colour) and material (null for the plain shader) of the shapes that follow.
    void Use(Texture* texture, const Material* material = nullptr, Blend blend = Blend::Normal);

    /// `uv.min` goes to the corner `area.min`, so a `uv` turned inside out mirrors the picture.
    void DrawRect(const Rect& area, const Rect& uv, const Color& color) { DrawRect(area, uv, color, color); }
    void DrawRect(const Rect& area, const Rect& uv, const Color& bottom, const Color& top);
    /// Four corners, in order around the shape.
    void DrawQuad(std::span<const MeshVertex, 4> corners);
    /// Three indices for each triangle. Raises an error for an index beyond the vertices.
    void DrawMesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices);

    /// Keeps the visual's alpha but not its colour, for a visual that colours its parts by itself.
    void DropTint() { mPlacement.tint = Color{}.WithAlpha(mPlacement.tint.a); }

    /// The alpha that the tree gives the visual.
    float Alpha() const { return mPlacement.tint.a; }
    /// How many real pixels one local unit covers.
    float PixelsPerUnit() const;
    /// Whether any part of a local area lies inside the clip.
    bool CanSee(const Rect& area) const;

    /// Where and how a visual is drawn; set by whoever walks the scene.
    struct Placement {
        Affine localToPixel;
        /// Multiplies the colour of every shape.
        Color tint{1, 1, 1, 1};
        PixelRect clip;
        int cameraDepth = 0;
    };
    void Place(const Placement& placement);
    /// Keeps the shapes that follow out of the current draw call.
    void EndDrawCall() { mCanJoin = false; }

private:
    Rgba Pack(const Color& color) const;
    bool IsOutsideClip(std::span<const Vec2, 4> pixels) const;
    void AddQuad(std::span<const Vec2, 4> pixels, std::span<const Vec2, 4> uvs, std::span<const Rgba, 4> colors);
    Vec2 OnPage(Vec2 uv) const { return mUvOffset + uv * mUvScale; }
    /// Counts the indices about to be added into a draw call of the current state.
    void Extend(std::size_t indexCount);

    DrawList& mList;
    Placement mPlacement;
    BatchState mState;
    /// From the coordinates of the texture in use to those of the page that it lies on.
    Vec2 mUvOffset{0, 0};
    Vec2 mUvScale{1, 1};
    Blend mBlend = Blend::Normal;
    bool mCanJoin = false;
    bool mStateChanged = true;
};

}  // namespace lune
