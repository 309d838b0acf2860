#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/render/image.h"

/// The format of baked pictures, made to be loaded many times quicker than PNG: the width and the height, then bands of
/// rows from the bottom up, premultiplied, each as its length and an LZ4 block. The bake tool shares this code.
namespace lune::baked_picture {

inline constexpr const char* kExtension = ".pic";

/// A band is small enough to stay in the processor's cache on its way to GL.
inline constexpr int kBandRows = 32;

/// Mipmaps go down to an eighth, so sprites that share a page stand in cells whose sides are multiples of 8. Their
/// edges are repeated around them, half that far at least, to keep the neighbours out of the filter.
inline constexpr int kMipmapLevels = 4;
inline constexpr int kCellStep = 1 << (kMipmapLevels - 1);
inline constexpr int kSpriteMargin = kCellStep / 2;

constexpr int CellSide(int spriteSide) {
    return (spriteSide + 2 * kSpriteMargin + kCellStep - 1) / kCellStep * kCellStep;
}

std::string Encode(const Image& image);

/// Reads a file band by band. Throws when it is missing or damaged.
class Reader {
public:
    explicit Reader(std::string file);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    /// Puts the next band at the start of `buffer`, which grows as needed, and returns it; empty after the last.
    std::span<Rgba> ReadBand(std::vector<Rgba>& buffer);

private:
    int ReadNumber(int most);
    void Require(bool sound) const;

    std::string mFile;
    std::ifstream mStream;
    int mWidth;
    int mHeight;
    int mRowsRead = 0;
    std::string mBlock;
};

}  // namespace lune::baked_picture
