#pragma once

#include <SDL_ttf.h>

#include "engine/base/late_library.h"

namespace lune {

/// The font library. It brings a score of others along (the shaper, the rasteriser and theirs), so it is loaded with
/// the first font rather than with the program.
struct TtfLibrary : LateLibrary {
    TtfLibrary() : LateLibrary("libSDL2_ttf-2.0.so.0") {}

    LATE_FUNCTION(TTF_CloseFont);
    LATE_FUNCTION(TTF_FontAscent);
    LATE_FUNCTION(TTF_GlyphIsProvided32);
    LATE_FUNCTION(TTF_GlyphMetrics32);
    LATE_FUNCTION(TTF_Init);
    LATE_FUNCTION(TTF_OpenFont);
    LATE_FUNCTION(TTF_Quit);
    LATE_FUNCTION(TTF_RenderGlyph32_Blended);
    LATE_FUNCTION(TTF_RenderUTF8_Blended_Wrapped);
    LATE_FUNCTION(TTF_SetFontHinting);
    LATE_FUNCTION(TTF_SetFontSize);
    LATE_FUNCTION(TTF_SizeUTF8);
};

/// Loads the library on first use; throws when it is not installed.
inline const TtfLibrary& Ttf() {
    static const TtfLibrary library;
    return library;
}

}  // namespace lune
