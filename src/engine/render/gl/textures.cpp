/*
 * Keeps the GL copies of the textures that a draw list uses. BeginFrame marks those the frame
 * needs, lets Sweep free others by age and size, then loads what is missing; Bind sends changed
 * regions and parts not yet loaded. Prepare makes no GL calls, so it can run ahead on another
 * thread, decoding baked files into gPrepared for the next BeginFrame. A texture owns its
 * residence, which holds the GL handle, while mEntries only watches it; a handle of 0 means that
 * the texture must be loaded again.
 */
#include "engine/render/gl/textures.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <span>

#include "engine/base/error.h"
#include "engine/render/picture_file.h"

namespace lune {
namespace {

using baked_picture::kBandRows;
using baked_picture::kMipmapLevels;

/// Pictures out of sight are kept, for a quick return, for this many drawn frames and within this much memory.
constexpr std::uint64_t kMaxIdleFrames = 7200;
constexpr std::size_t kMaxIdleBytes = std::size_t{8} << 20;
/// From this size on they also make way as soon as anything is loaded: used memory is much quicker to fill than fresh.
constexpr std::size_t kLargeBytes = std::size_t{1} << 20;

// Stops when the narrower side reaches one pixel, so no level is empty: 100 by 64 gives
// bit_width(64) = 7 levels, 64 down to 1, unless kMipmapLevels is lower.
int LevelsFor(int width, int height) {
    return std::min(kMipmapLevels, static_cast<int>(std::bit_width(static_cast<unsigned>(std::min(width, height)))));
}

/// The mean of two pixels of `low` and two of `high`. Alternate channels are summed at once, with room for carries.
Rgba MeanOfFour(const Rgba* low, const Rgba* high) {
    constexpr std::uint64_t kAlternate = 0x00FF00FF00FF00FF;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, low, sizeof first);
    std::memcpy(&second, high, sizeof second);
    const auto mean = [&](int shift) {
        // Each 16-bit lane now holds the sum of two bytes, at most 510, for one channel of the
        // left or the right column.
        const std::uint64_t columns = (first >> shift & kAlternate) + (second >> shift & kAlternate);
        // Adds the right column to the left, then 2 so that the division by 4 rounds: 10, 20, 30
        // and 41 give (101 + 2) >> 2 = 25. The mask clears bits shifted in from the next lane, and
        // the cast drops the upper half.
        return static_cast<std::uint32_t>((columns + (columns >> 32) + 0x00020002) >> 2 & kAlternate) << shift;
    };
    return std::bit_cast<Rgba>(mean(0) | mean(8));
}

/// Averages blocks of two by two pixels, in place.
void Halve(Rgba* pixels, int width, int height) {
    // Writing never overtakes reading, since each pixel written uses up four, and MeanOfFour reads
    // them before the result is stored.
    Rgba* out = pixels;
    for (int y = 0; y < height / 2; ++y) {
        // Found afresh from the full width, so an odd last column is skipped: a width of 5 gives 2
        // pixels.
        const Rgba* row = pixels + std::ptrdiff_t{2} * y * width;
        for (int x = 0; x < width / 2; ++x, row += 2) *out++ = MeanOfFour(row, row + width);
    }
}

/// Premultiplies a row into `out`. Pictures written at run time are mostly runs of one colour, often clear, so the
/// sum is done once for each run.
std::vector<Rgba>::iterator Premultiply(std::span<const Rgba> row, std::vector<Rgba>::iterator out) {
    Rgba from;
    Rgba to;
    for (const Rgba pixel : row) {
        if (std::bit_cast<std::uint32_t>(pixel) != std::bit_cast<std::uint32_t>(from)) {
            from = pixel;
            to = pixel.Premultiplied();
        }
        *out++ = to;
    }
    // The place where the next row starts, so that UploadRegion can pack rows without gaps.
    return out;
}

// Both cases count as absent: a texture never loaded has no residence, and one freed by Free keeps
// its residence with handle 0.
bool IsResident(Texture& texture) {
    return texture.GetResidence() && texture.GetResidence()->handle != 0;
}

using Prepared = GlTextures::Prepared;

/// Filled on one thread and emptied on another, with the window's opening between them.
std::mutex gPreparedLock;
std::map<std::string, Prepared, std::less<>> gPrepared;

// Removes the picture from the map, so its memory goes once the caller has uploaded it. A second
// request for the same file finds nothing and reads the file itself.
std::optional<Prepared> TakePrepared(const std::string& file) {
    const std::scoped_lock lock(gPreparedLock);
    auto node = gPrepared.extract(file);
    if (node.empty()) return std::nullopt;
    return std::move(node.mapped());
}

// Builds all the levels band by band, without holding the file's picture twice. A band of 256 by
// 32 adds 8192 pixels to the first level, 2048 to the second and 512 to the third.
Prepared Decode(const std::string& file) {
    baked_picture::Reader reader(file);
    Prepared prepared{reader.Width(), reader.Height()};
    prepared.levels.resize(static_cast<std::size_t>(LevelsFor(prepared.width, prepared.height)));
    std::vector<Rgba> band;
    for (std::span<Rgba> next; !(next = reader.ReadBand(band)).empty();) {
        PixelRect region{0, 0, prepared.width, static_cast<int>(next.size()) / prepared.width};
        for (std::vector<Rgba>& level : prepared.levels) {
            // The first level takes the band as read; each later one halves what the level before
            // has just copied, so the order of levels matters.
            if (&level != &prepared.levels.front()) {
                Halve(next.data(), region.width, region.height);
                region = {0, 0, region.width / 2, region.height / 2};
            }
            level.insert(level.end(), next.begin(), next.begin() + region.width * region.height);
        }
    }
    return prepared;
}

}  // namespace

// Clears the handles in textures that are still alive, so that another backend can load them. GL
// must still be current.
GlTextures::~GlTextures() {
    for (const Entry& entry : mEntries) Free(entry);
}

void GlTextures::Prepare(const DrawList& list) {
    std::vector<std::string> files;
    for (const DrawCall& call : list.calls) {
        Texture& texture = *call.state.texture;
        if (IsResident(texture)) continue;
        for (const Texture::Part& part : texture.Parts()) files.push_back(part.file);
        if (texture.File().ends_with(baked_picture::kExtension)) files.push_back(texture.File());
    }
    for (const std::string& file : files) {
        // Several calls may share a texture, so a file can be listed more than once. The lock ends
        // with this statement and is not held while decoding.
        if (const std::scoped_lock lock(gPreparedLock); gPrepared.contains(file)) continue;
        // A file that cannot be read is left to BeginFrame, which tells of it.
        try {
            Prepared prepared = Decode(file);
            const std::scoped_lock lock(gPreparedLock);
            gPrepared.emplace(file, std::move(prepared));
        } catch (const std::exception&) {
        }
    }
}

void GlTextures::BeginFrame(const DrawList& list) {
    ++mFrame;
    bool needsRoom = false;
    for (const DrawCall& call : list.calls) {
        Texture& texture = *call.state.texture;
        if (!IsResident(texture)) {
            needsRoom = true;
            continue;
        }
        // Marked before Sweep runs, or it could free a texture that this frame draws.
        const auto entry = std::ranges::find(mEntries, texture.GetResidence()->handle, &Entry::handle);
        // A live handle that is not among the entries was made by another backend.
        if (entry == mEntries.end()) throw Error("A texture cannot be drawn by two backends at once");
        entry->lastFrame = mFrame;
    }
    // Before loading, so that the memory freed can serve the new textures.
    Sweep(needsRoom);
    for (const DrawCall& call : list.calls) {
        Texture& texture = *call.state.texture;
        // Later calls with the same texture find it resident and skip this.
        if (!IsResident(texture)) Load(texture);
        // Here rather than when bound, while the parts decoded ahead are still at hand.
        if (texture.GetResidence()->partsLoaded < texture.Parts().size()) Bind(texture);
    }
    const std::scoped_lock lock(gPreparedLock);
    // Pictures decoded ahead but not taken by this frame are dropped, so Prepare serves only the
    // next BeginFrame.
    gPrepared.clear();
}

// Needs a resident texture, and leaves it bound. UploadRegion and LoadPart name no texture
// themselves and write to the one bound here.
void GlTextures::Bind(Texture& texture) {
    Texture::Residence& residence = *texture.GetResidence();
    mGl.BindTexture(GL_TEXTURE_2D, residence.handle);
    for (const PixelRect& region : residence.stale) UploadRegion(texture.Pixels(), region);
    // Cleared once sent, so that a region is uploaded again only if it is marked anew.
    residence.stale.clear();
    while (residence.partsLoaded < texture.Parts().size()) LoadPart(texture.Parts()[residence.partsLoaded++]);
}

void GlTextures::Sweep(bool needsRoom) {
    // Latest first, so that the idle total grows from the most recently drawn and the oldest give
    // way. Textures of this frame come before any idle one, while the total is still 0, so the
    // memory limit cannot touch them.
    std::ranges::sort(mEntries, std::greater{}, &Entry::lastFrame);
    std::size_t idleBytes = 0;
    std::erase_if(mEntries, [&](const Entry& entry) {
        const std::uint64_t idleFrames = mFrame - entry.lastFrame;
        if (idleFrames > 0) idleBytes += entry.bytes;
        // Idle textures of 4, 3 and 2 MiB bring the total to 4, 7 and 9 MiB, so the third goes. An
        // expired residence means that its texture no longer exists.
        const bool drop = entry.residence.expired() || idleFrames > kMaxIdleFrames || idleBytes > kMaxIdleBytes ||
                          (needsRoom && idleFrames > 0 && entry.bytes >= kLargeBytes);
        if (drop) Free(entry);
        return drop;
    });
}

void GlTextures::Load(Texture& texture) {
    if (!texture.Parts().empty()) {
        // Only makes room: BeginFrame then calls Bind, which fills in the parts.
        Allocate(texture, texture.Width(), texture.Height(), kMipmapLevels);
    } else if (texture.File().empty()) {
        // Pixels in memory may change at run time and get a single level, so UploadRegion can
        // replace a region without remaking mipmaps.
        const Image& image = texture.Pixels();
        Allocate(texture, image.width, image.height, 1);
        UploadRegion(image, texture.Shown());
    } else if (!Guarded([&] {
                   texture.File().ends_with(baked_picture::kExtension) ? LoadBaked(texture) : LoadPicture(texture);
               })) {
        // After a failure one pixel takes the picture's place, which makes the texture resident,
        // so the file is not tried again in every frame.
        Rgba nothing;
        Allocate(texture, 1, 1, 1);
        UploadWithMipmaps(&nothing, {0, 0, 1, 1}, 1);
    }
}

void GlTextures::Allocate(Texture& texture, int width, int height, int levels) {
    const auto residence = std::make_shared<Texture::Residence>();
    mGl.GenTextures(1, &residence->handle);
    // The size counts the first level only: 1024 by 1024 pixels of 4 bytes are 4 MiB, though
    // mipmaps add up to a third.
    mEntries.push_back({residence, residence->handle, sizeof(Rgba) * width * height, mFrame});
    texture.GetResidence() = residence;

    mGl.BindTexture(GL_TEXTURE_2D, residence->handle);
    // Fixes the size and the number of levels for good, so uploads must stay within both. The
    // texture stays bound for the uploads that follow.
    mGl.TexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    // Takes a single mipmap for each lookup, in keeping with the bias in the fragment shader.
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextures::UploadRegion(const Image& image, const PixelRect& region) {
    const int top = region.y + region.height;
    // Goes in strips, which limits mStaging to kBandRows rows however tall the region is. The
    // image itself stays unpremultiplied.
    for (int bottom = region.y; bottom < top; bottom += kBandRows) {
        const int rows = std::min(kBandRows, top - bottom);
        mStaging.resize(static_cast<std::size_t>(rows) * region.width);
        auto out = mStaging.begin();
        for (int y = bottom; y < bottom + rows; ++y) {
            out = Premultiply({image.pixels.data() + std::ptrdiff_t{y} * image.width + region.x,
                               static_cast<std::size_t>(region.width)},
                              out);
        }
        mGl.TexSubImage2D(GL_TEXTURE_2D, 0, region.x, bottom, region.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                          mStaging.data());
    }
}

void GlTextures::LoadBaked(Texture& texture) {
    if (const std::optional<Prepared> prepared = TakePrepared(texture.File())) {
        // The level count comes from LevelsFor in Decode, so it agrees with what the direct path
        // below would allocate.
        Allocate(texture, prepared->width, prepared->height, static_cast<int>(prepared->levels.size()));
        UploadPrepared(*prepared, 0, 0);
        return;
    }
    baked_picture::Reader reader(texture.File());
    Allocate(texture, reader.Width(), reader.Height(), LevelsFor(reader.Width(), reader.Height()));
    UploadBands(reader, 0, 0);
}

void GlTextures::LoadPicture(Texture& texture) {
    Image image = LoadPictureFile(texture.File());
    // Before the mipmaps are made, so that averaging weighs colours by their alpha and clear
    // pixels do not tint their neighbours.
    for (Rgba& pixel : image.pixels) pixel = pixel.Premultiplied();
    const int levels = LevelsFor(image.width, image.height);
    Allocate(texture, image.width, image.height, levels);
    UploadWithMipmaps(image.pixels.data(), {0, 0, image.width, image.height}, levels);
}

void GlTextures::LoadPart(const Texture::Part& part) {
    if (const std::optional<Prepared> prepared = TakePrepared(part.file)) {
        UploadPrepared(*prepared, part.cell.x, part.cell.y);
        return;
    }
    const bool loaded = Guarded([&] {
        baked_picture::Reader reader(part.file);
        UploadBands(reader, part.cell.x, part.cell.y);
    });
    if (loaded) return;
    // New GL storage has undefined contents, so the cell of a part that failed to load is filled
    // with default pixels.
    mStaging.assign(static_cast<std::size_t>(part.cell.width) * part.cell.height, Rgba{});
    UploadWithMipmaps(mStaging.data(), part.cell, kMipmapLevels);
}

void GlTextures::UploadBands(baked_picture::Reader& reader, int left, int bottom) {
    const int width = reader.Width();
    for (std::span<Rgba> band; !(band = reader.ReadBand(mStaging)).empty(); bottom += kBandRows) {
        const int rows = static_cast<int>(band.size()) / width;
        // The level count follows the whole picture's height, as in the allocation, and not that
        // of the band, which would give fewer levels for a low one.
        UploadWithMipmaps(band.data(), {left, bottom, width, rows}, LevelsFor(width, reader.Height()));
    }
}

void GlTextures::UploadPrepared(const Prepared& prepared, int left, int bottom) {
    // A band's rows are a multiple of each level's step down, so every level comes whole, in one call.
    int width = prepared.width;
    // The width stays at least 1, as LevelsFor heeds the narrower side: 100 by 64 goes 100, 50,
    // 25, 12, 6, 3, 1. The row count below divides by it.
    for (std::size_t level = 0; level < prepared.levels.size(); ++level, width /= 2) {
        const std::vector<Rgba>& pixels = prepared.levels[level];
        mGl.TexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), left >> level, bottom >> level, width,
                          static_cast<GLsizei>(pixels.size()) / width, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void GlTextures::UploadWithMipmaps(Rgba* pixels, PixelRect region, int levels) {
    // Made here rather than by GL, whose software driver would first compile a shader for the purpose.
    for (int level = 0; level < levels; ++level) {
        if (level > 0) {
            Halve(pixels, region.width, region.height);
            // The place shrinks with the size: {64, 32, 64, 32} in one level is {32, 16, 32, 16}
            // in the next. Halve has overwritten the caller's pixels by then.
            region = {region.x / 2, region.y / 2, region.width / 2, region.height / 2};
        }
        // Rows of 4-byte pixels meet GL's default alignment of 4, so they can lie close together
        // at any width.
        mGl.TexSubImage2D(GL_TEXTURE_2D, level, region.x, region.y, region.width, region.height, GL_RGBA,
                          GL_UNSIGNED_BYTE, pixels);
    }
}

void GlTextures::Free(const Entry& entry) {
    mGl.DeleteTextures(1, &entry.handle);
    // Tells a texture that is still alive to load again when next drawn; for one that is gone
    // there is nothing to tell.
    if (const auto residence = entry.residence.lock()) residence->handle = 0;
}

}  // namespace lune
