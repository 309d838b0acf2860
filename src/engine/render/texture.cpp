/*
 * Makes file-backed textures, which hold a name, a path and a size, and writable ones, which hold
 * their pixels in memory. Pixel writes gather in one rectangle; Apply adds it to the shown area,
 * to the stale regions of the residence if there is one, and draws a new revision. Until Apply
 * runs, neither Shown nor Revision tells of a write.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/render/baked_picture.h"

namespace lune {
namespace {

/// Beyond this many regions waiting for a frame, one upload of their union is the cheaper.
constexpr std::size_t kMaxStaleRegions = 16;

using TextureIndex = std::map<std::string, TexturePtr, std::less<>>;

// No index file reads as an empty object, so Load then finds nothing. Broken JSON, or an entry
// without a size, throws.
TextureIndex ReadIndex() {
    TextureIndex index;
    const nlohmann::json entries = nlohmann::json::parse(Assets::Read("Textures/index.json").value_or("{}"));
    for (const auto& [path, entry] : entries.items()) {
        const nlohmann::json& size = entry.at("size");
        // In "Textures/WordLine" the last slash is at 8, so the name starts at 9. Without a slash,
        // npos + 1 wraps to 0 and the whole path is the name.
        index[path] =
            Texture::FromFile(path.substr(path.rfind('/') + 1), Assets::PathOf(path + baked_picture::kExtension),
                              {size.at(0).get<float>(), size.at(1).get<float>()});
    }
    return index;
}

}  // namespace

TexturePtr Texture::Load(std::string_view path) {
    // Read on the first call and kept from then on, so indexed textures stay alive even when
    // nobody else holds them.
    static const TextureIndex index = ReadIndex();
    const auto found = index.find(path);
    return found != index.end() ? found->second : nullptr;
}

TexturePtr Texture::FromFile(std::string name, std::string file, Vec2 size) {
    auto texture = std::make_shared<Texture>();
    texture->mName = std::move(name);
    texture->mFile = std::move(file);
    texture->mSize = size;
    return texture;
}

TexturePtr Texture::FromSpriteFile(std::string name, std::string file, Vec2 pixels) {
    TexturePtr texture = FromFile(std::move(name), std::move(file), pixels);
    texture->mIsSprite = true;
    return texture;
}

TexturePtr Texture::CreatePage(int side) {
    auto texture = std::make_shared<Texture>();
    texture->mSize = Vec2(side, side);
    return texture;
}

TexturePtr Texture::Create(int width, int height) {
    if (width <= 0 || height <= 0) throw Error(fmt::format("A texture cannot be {} x {} pixels", width, height));
    auto texture = std::make_shared<Texture>();
    texture->mSize = Vec2(width, height);
    texture->mImage = {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    texture->mShown = {0, 0, width, height};
    return texture;
}

TexturePtr Texture::CreateSparse(int width, int height) {
    TexturePtr texture = Create(width, height);
    texture->mShown = {};
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = [] {
        TexturePtr texture = Create(1, 1);
        texture->Fill({255, 255, 255, 255});
        texture->Apply();
        return texture;
    }();
    return white;
}

void Texture::SetPixel(int x, int y, Rgba pixel) {
    // Reading first checks the bounds, and keeps pixels that do not change out of the upload.
    if (mImage.Pixel(x, y) == pixel) return;
    mImage.pixels[static_cast<std::size_t>(y) * mImage.width + x] = pixel;
    mWritten = mWritten.Union({x, y, 1, 1});
}

void Texture::Fill(const PixelRect& area, Rgba pixel) {
    // Clipping keeps the writes below inside the pixel array: x = -2 with width 5 becomes x = 0
    // with width 3.
    const PixelRect inside = area.Intersection({0, 0, mImage.width, mImage.height});
    if (inside.IsEmpty()) return;
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        std::fill_n(mImage.pixels.begin() + std::ptrdiff_t{y} * mImage.width + inside.x, inside.width, pixel);
    }
    mWritten = mWritten.Union(inside);
}

void Texture::Apply() {
    if (mWritten.IsEmpty()) return;
    mRevision = NextRevision();
    mShown = mShown.Union(mWritten);
    if (mResidence) {
        std::vector<PixelRect>& stale = mResidence->stale;
        // With 16 regions waiting, they and the new one merge into a single rectangle, so the list
        // drops to one entry.
        if (stale.size() >= kMaxStaleRegions) {
            for (const PixelRect& region : stale) mWritten = mWritten.Union(region);
            stale.clear();
        }
        stale.push_back(mWritten);
    }
    mWritten = {};
}

std::uint64_t Texture::NextRevision() {
    // One counter serves all textures, and each takes its first number when it is constructed.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace lune
