/*
 * Does the arithmetic of pixel blocks and moves pictures between PNG files and memory. Loading and
 * saving both pass a negative stride, so the library turns the rows over and none is flipped by
 * hand.
 */
#include "engine/render/image.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/scope_exit.h"

namespace lune {
namespace {

/// A negative stride tells the PNG library that the first row in memory is the bottom one.
int BottomUpStride(const Image& image) {
    return -image.width * static_cast<int>(sizeof(Rgba));
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    // Blocks that do not meet would give a negative size, which is cut to zero: spans 0 to 10 and
    // 20 to 30 give left 20 and width 0.
    return {left, bottom, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty block still has a corner, which would stretch the result if it took part in the
    // minimum below.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Image Image::LoadPng(const std::string& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&png); });
    // The first step reads only the header, which gives the size to allocate; the format must be
    // chosen before the second step decodes. A failure in either falls through to the error.
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
        image.pixels.resize(std::size_t{png.width} * png.height);
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), BottomUpStride(image), nullptr)) return image;
    }
    throw Error(fmt::format("Cannot read the picture {}: {}", file, png.message));
}

void Image::SavePng(const std::string& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), BottomUpStride(*this), nullptr)) {
        throw Error(fmt::format("Cannot write the picture {}: {}", file, png.message));
    }
}

Rgba Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw Error(fmt::format("Pixel ({}, {}) lies outside a picture of {} x {}", x, y, width, height));
    }
    // Rows count from the bottom, so in a picture 4 wide, pixel (1, 2) is at index 9.
    return pixels[static_cast<std::size_t>(y) * width + x];
}

}  // namespace lune
