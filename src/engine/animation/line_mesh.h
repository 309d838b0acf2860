#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace lune {

/// The triangles of a thick line: one strip with welded joins and round ends. Building again reuses the memory.
class LineMesh {
public:
    /// The texture spans the width and repeats every `tileLength` along the line. Repeated points are skipped.
    void Build(std::span<const Vec2> points, float width, float tileLength, const Color& color);

    std::span<const MeshVertex> Vertices() const { return mVertices; }
    std::span<const std::uint16_t> Indices() const { return mIndices; }

private:
    /// A cut across the line: its centre and the way from there to the left edge.
    struct Rib {
        Vec2 centre;
        Vec2 left;
    };

    Rib RibAt(size_t point, float halfWidth) const;
    void AddStretch(const Rib& from, const Rib& to, float fromU, float toU);
    void AddCap(const Rib& rib, float side, float u);
    std::uint16_t AddVertex(Vec2 position, Vec2 uv);

    Color mColor{1, 1, 1, 1};
    std::vector<Vec2> mPath;
    std::vector<MeshVertex> mVertices;
    std::vector<std::uint16_t> mIndices;
};

}  // namespace lune
