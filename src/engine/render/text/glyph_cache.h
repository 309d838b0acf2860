#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text/font.h"
#include "engine/render/texture.h"

namespace lune {

/// One character as a picture on a page of the glyph cache.
struct Glyph {
    /// Null for a character that leaves no ink.
    Texture* page = nullptr;
    /// In ems from the pen's place on the baseline.
    Rect area;
    Rect uv;
};

/// How finely a glyph is rasterised, and how thick its outline is, both in pixels.
struct GlyphStyle {
    int size = 0;
    int outline = 0;

    bool operator==(const GlyphStyle&) const = default;

    /// The style for text that is `pixels` to the em on screen, with an outline of `outline` ems.
    static GlyphStyle For(float pixels, float outline);
};

/// The glyphs of the default font that have been drawn so far, packed onto textures.
class GlyphCache {
public:
    static GlyphCache& Shared();

    /// The glyph stays valid for as long as Generation() stays the same.
    const Glyph& Get(char32_t character, GlyphStyle style);
    int Generation() const { return mGeneration; }

    /// Starts afresh when glyphs of days gone by fill too many pages. Call between frames.
    void Trim();

private:
    Glyph Add(const GlyphBitmap& bitmap, int size);
    /// Finds room on the last page, which may be a new one.
    PixelRect Reserve(int width, int height);

    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    std::vector<TexturePtr> mPages;
    /// The rows of the last page; each one's width is the part of it that is taken.
    std::vector<PixelRect> mShelves;
    int mGeneration = 0;
    std::size_t mPageLimit = 2;
    bool mJustCleared = false;
};

}  // namespace lune
