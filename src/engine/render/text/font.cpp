#include "engine/render/text/font.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/render/text/ttf_library.h"

namespace lune {
namespace {

/// The library measures in whole pixels; at this size the rounding no longer matters.
constexpr int kMeasuringSize = 1000;
constexpr int kSolid = 255;

/// Tried in order, where installed, for symbols and for Chinese.
constexpr const char* kFallbackFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

bool IsPrintableAscii(char32_t character) {
    return character >= ' ' && character <= '~';
}

/// The coverage of a rendered glyph, with `margin` clear pixels around it.
GlyphBitmap CoverageOf(const SDL_Surface& surface, int margin) {
    GlyphBitmap bitmap{.width = surface.w + 2 * margin, .height = surface.h + 2 * margin};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int row = 0; row < surface.h; ++row) {
        const auto* argb = static_cast<const std::uint32_t*>(surface.pixels) + row * surface.pitch / 4;
        std::uint8_t* out = bitmap.coverage.data() + (bitmap.height - 1 - margin - row) * bitmap.width + margin;
        for (int x = 0; x < surface.w; ++x) out[x] = static_cast<std::uint8_t>(argb[x] >> 24);
    }
    return bitmap;
}

/// Stamps a round pen along the edge of the ink, which must keep `radius` pixels from the sides. Unlike the library's
/// stroker, this leaves no pinholes where a small counter closes up.
void Grow(GlyphBitmap& bitmap, int radius) {
    // Added to the coverage under the pen's centre, which tells how far the true edge lies beyond that pixel.
    std::vector<int> pen;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) pen.push_back(static_cast<int>((radius - std::hypot(x, y)) * kSolid));
    }

    const std::vector<std::uint8_t> ink = bitmap.coverage;
    const int width = bitmap.width;
    for (int at = 0; at < std::ssize(ink); ++at) {
        const int coverage = ink[at];
        if (coverage == 0) continue;
        if ((coverage & ink[at - 1] & ink[at + 1] & ink[at - width] & ink[at + width]) == kSolid) continue;
        const int* nib = pen.data();
        for (int y = -radius; y <= radius; ++y) {
            std::uint8_t* row = bitmap.coverage.data() + at + y * width;
            for (int x = -radius; x <= radius; ++x, ++nib) {
                if (*nib + coverage > row[x]) row[x] = static_cast<std::uint8_t>(std::min(*nib + coverage, kSolid));
            }
        }
    }
}

}  // namespace

/// One font file, opened on first use.
class Font::Face {
public:
    explicit Face(std::string file) : mFile(std::move(file)) {}

    bool Open() {
        if (!std::exchange(mTried, true)) {
            mMeasurer.reset(Ttf().TTF_OpenFont(mFile.c_str(), kMeasuringSize));
            mRasteriser.reset(Ttf().TTF_OpenFont(mFile.c_str(), kMeasuringSize));
            if (mMeasurer) Ttf().TTF_SetFontHinting(mMeasurer.get(), TTF_HINTING_NONE);
            if (mRasteriser) Ttf().TTF_SetFontHinting(mRasteriser.get(), TTF_HINTING_NONE);
        }
        return mMeasurer && mRasteriser;
    }

    bool Has(char32_t character) { return Open() && Ttf().TTF_GlyphIsProvided32(mMeasurer.get(), character) != 0; }

    float Advance(char32_t character) {
        int advance = 0;
        Ttf().TTF_GlyphMetrics32(mMeasurer.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    /// The library shows a modern font's kerning only through shaped text, so the pair is measured with and without
    /// it. The bars keep overhanging ink out of the measure.
    float Kerning(char left, char right) {
        const char text[] = {'|', left, right, '|', '\0'};
        const int shaped = Width(text);
        const char first[] = {'|', left, '|', '\0'};
        const char second[] = {'|', right, '|', '\0'};
        return static_cast<float>(shaped - Width(first) - Width(second) + Width("||")) / kMeasuringSize;
    }

    GlyphBitmap Rasterise(char32_t character, int size, int outline) {
        TTF_Font* font = mRasteriser.get();
        if (std::exchange(mSize, size) != size) Ttf().TTF_SetFontSize(font, size);
        int left = 0;
        int top = 0;
        Ttf().TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        const std::unique_ptr<SDL_Surface, Closer> body(Ttf().TTF_RenderGlyph32_Blended(font, character, kWhite));
        if (!body) return {};

        GlyphBitmap bitmap = CoverageOf(*body, outline);
        const int ascent = std::max(top, Ttf().TTF_FontAscent(font));
        bitmap.origin = Vec2(outline + std::max(0, -left), bitmap.height - outline - ascent);
        if (outline > 0) Grow(bitmap, outline);
        return bitmap;
    }

private:
    static constexpr SDL_Color kWhite{255, 255, 255, 255};

    /// The library counts its users, so each face holds it open for itself.
    struct Library {
        Library() { Ttf().TTF_Init(); }
        ~Library() { Ttf().TTF_Quit(); }
    };

    struct Closer {
        void operator()(TTF_Font* font) const { Ttf().TTF_CloseFont(font); }
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    int Width(const char* text) {
        int width = 0;
        Ttf().TTF_SizeUTF8(mMeasurer.get(), text, &width, nullptr);
        return width;
    }

    Library mLibrary;
    std::string mFile;
    bool mTried = false;
    std::unique_ptr<TTF_Font, Closer> mMeasurer;
    std::unique_ptr<TTF_Font, Closer> mRasteriser;
    int mSize = kMeasuringSize;
};

Font& Font::Default() {
    static Font font(Assets::PathOf("Fonts/Quicksand-Bold.ttf"));
    return font;
}

Font::Font(std::string file) {
    mFaces.push_back(std::make_unique<Face>(file));
    if (!mFaces.front()->Open()) throw Error(fmt::format("Cannot read the font {}: {}", file, SDL_GetError()));
    for (const char* fallback : kFallbackFiles) mFaces.push_back(std::make_unique<Face>(fallback));
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = mAdvances.try_emplace(character);
    if (isNew) entry->second = FaceOf(character).Advance(character);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (!IsPrintableAscii(left) || !IsPrintableAscii(right)) return 0;
    const auto [entry, isNew] = mKernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = mFaces.front()->Kerning(static_cast<char>(left), static_cast<char>(right));
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, int size, int outline) {
    return FaceOf(character).Rasterise(character, size, outline);
}

Font::Face& Font::FaceOf(char32_t character) {
    const auto face = std::ranges::find_if(mFaces, [character](const auto& each) { return each->Has(character); });
    return face != mFaces.end() ? **face : *mFaces.front();
}

}  // namespace lune
