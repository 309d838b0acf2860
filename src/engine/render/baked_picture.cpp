#include "engine/render/baked_picture.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>

#include "engine/base/error.h"

namespace lune::baked_picture {
namespace {

constexpr int kLongestSide = 8192;

void AppendNumber(std::string& bytes, std::int32_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace

std::string Encode(const Image& image) {
    std::string bytes;
    AppendNumber(bytes, image.width);
    AppendNumber(bytes, image.height);

    std::vector<Rgba> band;
    std::string block;
    for (int bottom = 0; bottom < image.height; bottom += kBandRows) {
        const auto first = image.pixels.begin() + std::ptrdiff_t{bottom} * image.width;
        band.assign(first, first + std::ptrdiff_t{std::min(kBandRows, image.height - bottom)} * image.width);
        for (Rgba& pixel : band) pixel = pixel.Premultiplied();

        const auto size = static_cast<int>(band.size() * sizeof(Rgba));
        block.resize(LZ4_compressBound(size));
        const int length = LZ4_compress_HC(reinterpret_cast<const char*>(band.data()), block.data(), size,
                                           static_cast<int>(block.size()), LZ4HC_CLEVEL_MIN);
        AppendNumber(bytes, length);
        bytes.append(block, 0, length);
    }
    return bytes;
}

Reader::Reader(std::string file)
    : mFile(std::move(file)),
      mStream(mFile, std::ios::binary),
      mWidth(ReadNumber(kLongestSide)),
      mHeight(ReadNumber(kLongestSide)) {}

std::span<Rgba> Reader::ReadBand(std::vector<Rgba>& buffer) {
    const int rows = std::min(kBandRows, mHeight - mRowsRead);
    if (rows == 0) return {};
    mRowsRead += rows;
    const std::size_t pixels = static_cast<std::size_t>(rows) * mWidth;
    if (buffer.size() < pixels) buffer.resize(pixels);

    const auto size = static_cast<int>(pixels * sizeof(Rgba));
    const int length = ReadNumber(LZ4_compressBound(size));
    mBlock.resize(length);
    Require(mStream.read(mBlock.data(), length) &&
            LZ4_decompress_safe(mBlock.data(), reinterpret_cast<char*>(buffer.data()), length, size) == size);
    return {buffer.data(), pixels};
}

int Reader::ReadNumber(int most) {
    std::int32_t number = 0;
    mStream.read(reinterpret_cast<char*>(&number), sizeof number);
    Require(mStream && number > 0 && number <= most);
    return number;
}

void Reader::Require(bool sound) const {
    if (!sound) throw Error("The picture " + mFile + " is missing or damaged");
}

}  // namespace lune::baked_picture
