#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace lune {

/// The coverage of one character, with row 0 at the bottom.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Where the pen stands on the baseline, in pixels from the bottom left corner.
    Vec2 origin{0, 0};
    std::vector<std::uint8_t> coverage;
};

/// A typeface, backed by installed fonts for the characters it lacks. Measures are in ems and free of hinting, so text
/// is laid out alike in every window.
class Font {
public:
    /// The face of all labels. Raises an error when the asset folder lacks it.
    static Font& Default();

    explicit Font(std::string file);
    ~Font();

    float Advance(char32_t character);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);

    /// Draws a character at `size` pixels to the em, grown on all sides by `outline` pixels.
    GlyphBitmap Rasterise(char32_t character, int size, int outline);

private:
    class Face;
    Face& FaceOf(char32_t character);

    /// The font's own face first.
    std::vector<std::unique_ptr<Face>> mFaces;
    std::unordered_map<char32_t, float> mAdvances;
    std::unordered_map<std::uint64_t, float> mKernings;
};

}  // namespace lune
