#include "engine/render/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "engine/base/error.h"
#include "engine/render/surface.h"

namespace lune {

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    return {left, bottom, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Image Image::LoadPng(const std::string& file) {
    Surface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw Error(fmt::format("Cannot read the picture {}: {}", file, SDL_GetError()));

    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int row = image.height - 1; row >= 0; --row) {
        const Rgba* first = SurfaceRow<Rgba>(*surface, row);
        image.pixels.insert(image.pixels.end(), first, first + image.width);
    }
    return image;
}

void Image::SavePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int row = 0; surface && row < height; ++row) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    SurfaceRow<Rgba>(*surface, height - 1 - row));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error(fmt::format("Cannot write the picture {}: {}", file, SDL_GetError()));
    }
}

Rgba Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw Error(fmt::format("Pixel ({}, {}) lies outside a picture of {} x {}", x, y, width, height));
    }
    return pixels[static_cast<std::size_t>(y) * width + x];
}

}  // namespace lune
