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
    /// A cut across the line: from its left edge to its right.
    struct Rib {
        Vec2 left;
        Vec2 right;
    };

    /// Carries the strip on to another cut, using up that many repeats of the texture.
    void Extend(Rib to, Vec2 heading, float tiles);
    void AddStretch(const Rib& from, const Rib& to, float fromU, float toU);
    void AddCap(const Rib& rib, float side, float u);
    std::uint16_t AddVertex(Vec2 position, Vec2 uv);

    Color mColor{1, 1, 1, 1};
    Rib mEnd;
    float mU = 0;
    std::vector<Vec2> mPath;
    std::vector<MeshVertex> mVertices;
    std::vector<std::uint16_t> mIndices;
};

}  // namespace lune
