#include "engine/render/gl/textures.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <future>
#include <map>

#include "engine/base/error.h"

namespace lune {
namespace {

/// Coarser levels than these would bleed across the gaps between the sprites of an atlas.
constexpr int kMaxMipmapLevels = 4;

/// Pictures out of sight are kept, for a quick return, for this many drawn frames and within this much memory.
constexpr std::uint64_t kMaxIdleFrames = 7200;
constexpr std::size_t kMaxIdleBytes = std::size_t{40} << 20;

/// Writable textures go up in bands of this many rows, which keeps the staging buffer small.
constexpr int kBandRows = 128;

/// Averages blocks of two by two pixels, in place.
void Halve(Image& image) {
    const int width = image.width / 2;
    const int height = image.height / 2;
    Rgba* out = image.pixels.data();
    for (int y = 0; y < height; ++y) {
        const Rgba* low = image.pixels.data() + std::ptrdiff_t{2} * y * image.width;
        const Rgba* high = low + image.width;
        for (int x = 0; x < width; ++x, low += 2, high += 2) {
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                return static_cast<std::uint8_t>(
                    (low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel + 2) / 4);
            };
            *out++ = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    image.width = width;
    image.height = height;
}

Image LoadPremultiplied(const std::string& file) {
    Image image = Image::LoadPng(file);
    for (Rgba& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.Premultiplied();
    }
    return image;
}

}  // namespace

GlTextures::GlTextures(const GlFunctions& gl) : mGl(gl) {
    // Left to itself, the allocator learns to keep picture-sized blocks instead of handing them back to the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

GlTextures::~GlTextures() {
    for (const Entry& entry : mEntries) Free(entry);
}

void GlTextures::BeginFrame(const DrawList& list) {
    // A new board brings several pictures at once, so they are decoded side by side.
    std::map<Texture*, std::future<Image>> loads;
    for (const DrawCall& call : list.calls) {
        Texture& texture = *call.state.texture;
        if (texture.GetResidence() && texture.GetResidence()->handle != 0) continue;
        if (texture.File().empty()) {
            const Image& image = texture.Pixels();
            Allocate(texture, image.width, image.height, 1);
            UploadRegion(image, {0, 0, image.width, image.height});
        } else if (!loads.contains(&texture)) {
            loads[&texture] = std::async(std::launch::async, LoadPremultiplied, texture.File());
        }
    }
    for (auto& load : loads) {
        Image image{1, 1, {Rgba{}}};
        Guarded([&] { image = load.second.get(); });
        UploadWithMipmaps(*load.first, std::move(image));
    }
}

void GlTextures::Bind(Texture& texture) {
    const std::shared_ptr<Texture::Residence>& residence = texture.GetResidence();
    mGl.BindTexture(GL_TEXTURE_2D, residence->handle);
    for (const PixelRect& region : residence->stale) UploadRegion(texture.Pixels(), region);
    residence->stale.clear();

    const auto entry = std::ranges::find(mEntries, residence->handle, &Entry::handle);
    if (entry == mEntries.end()) throw Error("A texture cannot be drawn by two backends at once");
    entry->lastFrame = mFrame;
}

void GlTextures::EndFrame() {
    std::ranges::sort(mEntries, std::greater{}, &Entry::lastFrame);
    std::size_t idleBytes = 0;
    std::erase_if(mEntries, [&](const Entry& entry) {
        const std::uint64_t idleFrames = mFrame - entry.lastFrame;
        if (idleFrames > 0) idleBytes += entry.bytes;
        const bool drop = entry.residence.expired() || idleFrames > kMaxIdleFrames || idleBytes > kMaxIdleBytes;
        if (drop) Free(entry);
        return drop;
    });
    ++mFrame;
}

void GlTextures::Allocate(Texture& texture, int width, int height, int levels) {
    const auto residence = std::make_shared<Texture::Residence>();
    mGl.GenTextures(1, &residence->handle);
    mEntries.push_back({residence, residence->handle, sizeof(Rgba) * width * height, mFrame});
    texture.GetResidence() = residence;

    mGl.BindTexture(GL_TEXTURE_2D, residence->handle);
    mGl.TexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextures::UploadRegion(const Image& image, const PixelRect& region) {
    const int top = region.y + region.height;
    for (int bottom = region.y; bottom < top; bottom += kBandRows) {
        const int rows = std::min(kBandRows, top - bottom);
        mStaging.resize(static_cast<std::size_t>(rows) * region.width);
        auto out = mStaging.begin();
        for (int y = bottom; y < bottom + rows; ++y) {
            const auto row = image.pixels.begin() + std::ptrdiff_t{y} * image.width + region.x;
            out = std::transform(row, row + region.width, out, [](Rgba pixel) { return pixel.Premultiplied(); });
        }
        mGl.TexSubImage2D(GL_TEXTURE_2D, 0, region.x, bottom, region.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                          mStaging.data());
    }
}

void GlTextures::UploadWithMipmaps(Texture& texture, Image image) {
    const auto shortSide = static_cast<unsigned>(std::min(image.width, image.height));
    const int levels = std::min(kMaxMipmapLevels, static_cast<int>(std::bit_width(shortSide)));
    Allocate(texture, image.width, image.height, levels);
    // Made here rather than by GL, whose software driver would first compile a shader for the purpose.
    for (int level = 0; level < levels; ++level) {
        if (level > 0) Halve(image);
        mGl.TexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                          image.pixels.data());
    }
}

void GlTextures::Free(const Entry& entry) {
    mGl.DeleteTextures(1, &entry.handle);
    if (const auto residence = entry.residence.lock()) residence->handle = 0;
}

}  // namespace lune
