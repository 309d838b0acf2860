#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lune::bake {

/// Straight (not premultiplied) alpha.
struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// For what cairo and the emoji font draw, whose colours are multiplied by their alpha.
inline Pixel Unpremultiply(Pixel pixel) {
    if (pixel.alpha == 0) return {};
    const auto straight = [&](int channel) {
        return static_cast<uint8_t>(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
    };
    return {straight(pixel.red), straight(pixel.green), straight(pixel.blue), pixel.alpha};
}

/// A rectangle of pixels, top row first.
class Image {
public:
    /// Starts transparent.
    Image(int width, int height);
    static Image FromPng(std::string_view png);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Pixel& At(int x, int y) { return mPixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return mPixels[Index(x, y)]; }

    std::string ToPng() const;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
    }

    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

/// A baseline JPEG of quality 1 to 100, with full colour resolution, laid over black.
std::string ToJpeg(const Image& image, int quality);

/// The address by which an SVG document embeds `png`.
std::string DataAddress(std::string_view png);

}  // namespace lune::bake
