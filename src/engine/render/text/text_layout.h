#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text/font.h"
#include "engine/render/text/tagged_text.h"

namespace lune {

/// How a text is to be set. Lengths are in UI units.
struct TextFormat {
    int fontSize = 32;
    /// Lines wrap at this width; 0 for no limit.
    float width = 0;
    /// With `shrink`, the height that the text must fit; 0 for no limit.
    float height = 0;
    /// With `shrink`, the number of lines that the text must fit; 0 for no limit.
    int maxLines = 0;
    /// Lowers the font size until the text fits, with no word broken.
    bool shrink = false;
    /// Where short lines stand: 0 at the left, 0.5 in the middle, 1 at the right.
    float alignment = 0.5f;
    /// From baseline to baseline, in ems.
    float lineHeight = 1.2f;
    float letterSpacing = 0;
    bool tags = true;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines, with a place for each character.
class TextLayout {
public:
    struct Character : MarkedCharacter {
        /// The pen's place on the baseline, from the top left corner of the block.
        Vec2 position{0, 0};
    };

    void Set(std::string_view text, const TextFormat& format, Font& font);

    /// Without spaces and line ends.
    std::span<const Character> Characters() const { return mPlaced; }
    /// The block is as wide as its longest line. One line is one em high, with its capitals in the middle.
    Vec2 Size() const { return mSize; }
    /// The font size after shrinking.
    int FontSize() const { return mFontSize; }
    int LineCount() const { return static_cast<int>(mLines.size()); }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    /// Breaks the lines at the current font size, and tells whether they fit the format.
    bool Wrap(const TextFormat& format, Font& font);
    Line TakeLine(std::size_t begin, const TextFormat& format, Font& font, bool& brokeWord) const;
    /// The distance from the pen before character `index` of a line to the pen after it.
    float Step(std::size_t index, std::size_t lineBegin, const TextFormat& format, Font& font) const;
    void Place(const TextFormat& format, Font& font);

    std::vector<MarkedCharacter> mText;
    std::vector<Line> mLines;
    std::vector<Character> mPlaced;
    Vec2 mSize{0, 0};
    int mFontSize = 0;
};

}  // namespace lune
