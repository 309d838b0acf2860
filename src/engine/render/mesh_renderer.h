#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace lune {

/// Draws a fixed set of triangles with its material's main texture.
class MeshRenderer : public Renderer {
    REFLECTED(MeshRenderer, Renderer);

public:
    /// The vertices are in the node's local space; each triangle is three indices into them.
    void SetMesh(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> triangles);
    const std::vector<MeshVertex>& Vertices() const { return mVertices; }

    void Draw(Painter& painter) override;

private:
    std::vector<MeshVertex> mVertices;
    std::vector<std::uint16_t> mTriangles;
};

}  // namespace lune
