#pragma once

#include <array>

#include "support.h"

namespace lune::bake {

/// A sprite or a texture, ready to be drawn.
struct Picture {
    std::string atlas;  ///< Empty for a texture.
    std::string name;   ///< For a texture, its path under Textures/.
    std::string file;   ///< For a picture handed on as a file: its path in the baked folder. Neither atlas nor texture.
    Path source;
    std::array<double, 2> size{};    ///< In UI units.
    std::array<double, 4> border{};  ///< Of a nine-slice, in UI units: left, bottom, right, top.
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string svg;          ///< A document that refers to nothing outside itself, except emoji.
    std::string fingerprint;  ///< Equal for pictures with equal pixels.
};

}  // namespace lune::bake
