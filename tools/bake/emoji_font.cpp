/*
 * Draws one emoji from a bitmap font through SDL_ttf into a fixed square image. Draw opens the
 * font on its first call and holds the lock throughout, because the font is shared between
 * threads.
 */
#include "emoji_font.h"

#include <algorithm>

namespace lune::bake {
namespace {

/// The font holds bitmaps of this one point size, which are this many pixels wide.
constexpr int kPointSize = 109;
constexpr int kSide = 136;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

void EmojiFont::Open() {
    if (TTF_Init() == 0) mFont.reset(TTF_OpenFont(mFile.c_str(), kPointSize));
    if (!mFont) throw Fault("{}: {}", mFile.string(), TTF_GetError());
}

Image EmojiFont::Draw(const std::string& characters) {
    const std::scoped_lock lock(mMutex);
    if (!mFont) Open();
    const Surface drawn(TTF_RenderUTF8_Blended(mFont.get(), characters.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    const Surface glyph(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    // The limit is 204 pixels: one emoji of 136 passes, two side by side do not.
    if (!glyph || glyph->w > kSide * 3 / 2) throw Fault("\"{}\" is not one emoji of the font", characters);

    Image image(kSide, kSide);
    const int height = std::min(glyph->h, kSide);
    bool hasInk = false;
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, four to a pixel.
        const auto* row = static_cast<const Pixel*>(glyph->pixels) + y * glyph->pitch / 4;
        for (int x = 0; x < std::min(glyph->w, kSide); ++x) {
            // Centres the glyph vertically: one 128 high starts at row 4.
            image.At(x, y + (kSide - height) / 2) = Unpremultiply(row[x]);
            hasInk |= row[x].alpha != 0;
        }
    }
    // A glyph that is wholly transparent is taken as missing.
    if (!hasInk) throw Fault("\"{}\" is not in the emoji font", characters);
    return image;
}

}  // namespace lune::bake
