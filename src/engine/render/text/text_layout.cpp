/*
 * Sets a text in three steps: decode it, break it into lines, and give each visible character a
 * pen position. Wrapping is repeated at smaller sizes while shrinking is asked for and the text
 * does not fit. Wrap() and Place() both measure through Step(), so positions agree with the line
 * widths.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <optional>

namespace lune {
namespace {

// Shrinking stops here even if the text still does not fit; a smaller requested size is kept.
constexpr int kMinFontSize = 8;
/// From the top of a line to its baseline, in ems: this centres capitals that are 0.7 em high.
constexpr float kBaseline = 0.85f;

/// Scripts that are written without spaces may break between any two characters.
bool IsIdeograph(char32_t code) {
    return code >= 0x2E80 && code <= 0xD7FF;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    return before == ' ' || before == '-' || IsIdeograph(before) || IsIdeograph(after);
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format, Font& font) {
    DecodeTaggedText(text, format.tags, mText);
    mFontSize = std::max(1, format.fontSize);
    while (!Wrap(format, font) && format.shrink && mFontSize > kMinFontSize) --mFontSize;
    Place(format, font);
}

bool TextLayout::Wrap(const TextFormat& format, Font& font) {
    mLines.clear();
    mSize.x = 0;
    bool brokeWord = false;
    // The bound includes the end, so empty text still makes one line and a final line feed adds an
    // empty one.
    for (std::size_t next = 0; next <= mText.size();) {
        const Line line = TakeLine(next, format, font, brokeWord);
        mLines.push_back(line);
        mSize.x = std::max(mSize.x, line.width);
        next = line.end;
        while (next < mText.size() && mText[next].code == ' ') ++next;
        if (next == mText.size() || mText[next].code == '\n') ++next;
    }
    // Three lines at size 20 and line height 1.2 are 20 * (1 + 2 * 1.2) = 68 high.
    mSize.y = static_cast<float>(mFontSize) * (1 + static_cast<float>(mLines.size() - 1) * format.lineHeight);
    return !brokeWord && (format.height <= 0 || mSize.y <= format.height) &&
           (format.maxLines <= 0 || LineCount() <= format.maxLines);
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, const TextFormat& format, Font& font, bool& brokeWord) const {
    // Spaces count only once something follows them on the line.
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = begin; i < mText.size() && mText[i].code != '\n'; ++i) {
        pen += Step(i, begin, format, font);
        if (mText[i].code == ' ') continue;
        const bool hasInk = line.end > begin;
        // Noted before the width check, so that the character that overflows can itself open the
        // next line. The saved line ends before any spaces.
        if (hasInk && MayBreakBetween(mText[i - 1].code, mText[i].code)) atLastBreak = line;
        if (format.width > 0 && pen > format.width) {
            // With no break to return to, the word is split. A first character wider than the
            // limit is still taken, or the line would stay empty and Wrap() would never advance.
            brokeWord = brokeWord || !atLastBreak;
            if (hasInk) return atLastBreak.value_or(line);
        }
        line = {begin, i + 1, pen};
    }
    return line;
}

float TextLayout::Step(std::size_t index, std::size_t lineBegin, const TextFormat& format, Font& font) const {
    const char32_t code = mText[index].code;
    const auto em = static_cast<float>(mFontSize);
    if (index == lineBegin) return font.Advance(code) * em;
    // Letter spacing is in UI units, so it does not shrink with the font.
    return (font.Kerning(mText[index - 1].code, code) + font.Advance(code)) * em + format.letterSpacing;
}

void TextLayout::Place(const TextFormat& format, Font& font) {
    mPlaced.clear();
    const auto em = static_cast<float>(mFontSize);
    float baseline = -kBaseline * em;
    for (const Line& line : mLines) {
        float pen = (mSize.x - line.width) * format.alignment;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen += Step(i, line.begin, format, font);
            // Taking the advance back off gives the character's start, after its kerning and
            // spacing.
            if (mText[i].code != ' ') mPlaced.push_back({mText[i], {pen - font.Advance(mText[i].code) * em, baseline}});
        }
        baseline -= format.lineHeight * em;
    }
}

}  // namespace lune
