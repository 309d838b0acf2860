#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace lune {

/// Everything that must be equal for triangles to share a draw call.
struct BatchState {
    Texture* texture = nullptr;
    std::uint64_t textureRevision = 0;
    Shader shader = Shader::Plain;
    PixelRect clip;
    /// For the masks: their parameters, and the way back from pixels to the local space that those are given in.
    Material::Parameters parameters{};
    Affine pixelToLocal;

    bool operator==(const BatchState&) const = default;
};

/// A run of triangles drawn at once.
struct DrawCall {
    BatchState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int cameraDepth = 0;
    int renderQueue = 0;

    bool operator==(const DrawCall&) const = default;
};

/// One frame as plain data, with no tie to any graphics interface. Its textures are borrowed from the scene, so it
/// must be drawn before the scene changes again.
struct DrawList {
    struct Vertex {
        /// In pixels from the bottom left corner of the picture.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        Rgba color;

        bool operator==(const Vertex&) const = default;
    };

    /// The size of the picture in pixels.
    int width = 0;
    int height = 0;
    Rgba background{0, 0, 0, 255};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// In drawing order.
    std::vector<DrawCall> calls;

    bool operator==(const DrawList&) const = default;
};

}  // namespace lune
