#pragma once

#include <span>
#include <vector>

#include "engine/animation/line_mesh.h"
#include "engine/render/renderer.h"

namespace lune {

/// A thick, textured line through points of the world, with welded joins and round ends. It is as wide on the screen
/// whatever the camera's zoom. Colour it with SetColor.
class Polyline : public Renderer {
    REFLECTED(Polyline, Renderer);

public:
    const std::vector<Vec3>& Points() const { return mPoints; }
    /// Fewer than two draw nothing.
    void SetPoints(std::span<const Vec3> worldPoints) { mPoints.assign(worldPoints.begin(), worldPoints.end()); }
    void ClearPoints() { mPoints.clear(); }

    /// In pixels of the logical screen.
    float Width() const { return mWidth; }
    void SetWidth(float width) { mWidth = width; }
    /// Its height spans the line's width, and it repeats along the line. Null draws plain colour.
    void SetTexture(TexturePtr texture) { mTexture = std::move(texture); }

    bool IsCanvasRenderer() const override { return true; }
    void Draw(Painter& painter) override;

private:
    std::vector<Vec3> mPoints;
    float mWidth = 32;
    TexturePtr mTexture;

    std::vector<Vec2> mLocalPoints;
    LineMesh mMesh;
};

}  // namespace lune
