#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lune {

/// One pixel, eight bits a channel.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;

    /// The same pixel with its colour scaled by its alpha.
    Rgba Premultiplied() const {
        const auto scaled = [this](std::uint8_t value) { return static_cast<std::uint8_t>((value * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

/// A block of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    /// The smallest block that holds both; an empty block adds nothing.
    PixelRect Union(const PixelRect& other) const;
};

/// A picture in memory, with straight alpha and row 0 at the bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    /// Both raise an error when the file cannot be read or written.
    static Image LoadPng(const std::string& file);
    void SavePng(const std::string& file) const;

    /// Raises an error outside the picture.
    Rgba Pixel(int x, int y) const;
};

}  // namespace lune
