#include "engine/render/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lune {
namespace {

constexpr int kPageSize = 1024;
/// Clear pixels around each glyph, for the filter to fade into.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr int kMaxOutline = 64;

/// Text of any size, also while it grows or shrinks, makes do with these few rasters.
constexpr int kRasterSizes[] = {12, 16, 22, 30, 42, 58, 80, 112, 156, 218, 304};
/// Rasters are finer than the screen, so that glyphs stay sharp wherever they fall between its pixels. With steps
/// of 1.4 this keeps them within twice as fine, the most that a bilinear filter can reduce cleanly.
constexpr float kOversampling = 1.4f;

PixelRect InkOf(const GlyphBitmap& bitmap) {
    PixelRect ink;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.coverage[y * bitmap.width + x] != 0) ink = ink.Union({x, y, 1, 1});
        }
    }
    return ink;
}

}  // namespace

GlyphStyle GlyphStyle::For(float pixels, float outline) {
    const int size = *std::find_if(std::begin(kRasterSizes), std::end(kRasterSizes) - 1,
                                   [pixels](int each) { return static_cast<float>(each) >= pixels * kOversampling; });
    if (outline <= 0) return {size, 0};
    return {size, std::clamp(static_cast<int>(std::lround(outline * static_cast<float>(size))), 1, kMaxOutline)};
}

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const Glyph& GlyphCache::Get(char32_t character, GlyphStyle style) {
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<unsigned>(style.size << 16 | style.outline);
    if (const auto known = mGlyphs.find(key); known != mGlyphs.end()) return known->second;
    return mGlyphs[key] = Add(Font::Default().Rasterise(character, style.size, style.outline), style.size);
}

void GlyphCache::Trim() {
    // If one frame alone fills the pages, clearing them again would only repeat the work on every frame.
    if (mJustCleared) mPageLimit = std::max(mPageLimit, mPages.size() + 1);
    mJustCleared = mPages.size() > mPageLimit;
    if (!mJustCleared) return;
    mGlyphs.clear();
    mPages.clear();
    mShelves.clear();
    ++mGeneration;
}

Glyph GlyphCache::Add(const GlyphBitmap& bitmap, int size) {
    const PixelRect ink = InkOf(bitmap);
    if (ink.IsEmpty() || std::max(ink.width, ink.height) > kPageSize - kShelfStep) return {};
    const PixelRect cell = Reserve(ink.width + 2 * kMargin, ink.height + 2 * kMargin);
    Texture& page = *mPages.back();
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const std::uint8_t coverage = bitmap.coverage[(ink.y + y) * bitmap.width + ink.x + x];
            page.SetPixel(cell.x + kMargin + x, cell.y + kMargin + y, {255, 255, 255, coverage});
        }
    }
    page.Apply();

    const Vec2 extent(cell.width, cell.height);
    const Vec2 corner = Vec2(ink.x - kMargin, ink.y - kMargin) - bitmap.origin;
    const Vec2 place(cell.x, cell.y);
    const auto em = static_cast<float>(size);
    return {&page, Rect{corner / em, (corner + extent) / em},
            Rect{place / page.Size(), (place + extent) / page.Size()}};
}

PixelRect GlyphCache::Reserve(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        mShelves, [&](const PixelRect& each) { return each.height == shelfHeight && each.width + width <= kPageSize; });
    if (shelf == mShelves.end()) {
        int bottom = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
        if (mPages.empty() || bottom + shelfHeight > kPageSize) {
            mPages.push_back(Texture::CreateSparse(kPageSize, kPageSize));
            mShelves.clear();
            bottom = 0;
        }
        shelf = mShelves.insert(mShelves.end(), {0, bottom, 0, shelfHeight});
        // Only what is written reaches GL: so the whole row does, gaps and all, for the filter to find them clear.
        mPages.back()->Fill({0, bottom, kPageSize, shelfHeight}, {});
    }
    const PixelRect cell{shelf->width, shelf->y, width, height};
    shelf->width += width;
    return cell;
}

}  // namespace lune
