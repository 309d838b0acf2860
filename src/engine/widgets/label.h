#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/text/glyph_cache.h"
#include "engine/render/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace lune {

/// Shows text, which may carry "[RRGGBB]", "[RRGGBBAA]" and "[-]" colour tags.
///
/// With no size it is as large as its text. With a width it wraps and is as high as its lines. With a height too, or
/// a limit on its lines, it also shrinks the text to fit.
class Label : public Widget {
    REFLECTED(Label, Widget);

public:
    /// Where the lines stand in the rectangle; automatic follows the pivot.
    enum class Alignment { Automatic, Left, Center, Right };

    const std::string& Text() const { return mText; }
    void SetText(std::string text);

    int FontSize() const { return mFontSize; }
    void SetFontSize(int size) { mFontSize = size; }
    /// The font size after shrinking to fit.
    int FinalFontSize() const { return Layout().FontSize(); }
    /// The size of the text itself, whatever the label's.
    Vec2 PrintedSize() const;

    /// Off, brackets are always shown as they are: for text that the player typed.
    void SetTagsEnabled(bool enabled) { mTags = enabled; }

    Vec2 Size() const override;
    void SetWidth(float width) override { mSize.x = width; }
    void SetHeight(float height) override { mSize.y = height; }

    void Draw(Painter& painter) override;

private:
    /// The glyphs of the laid-out characters in one style, kept from frame to frame.
    struct GlyphRun {
        GlyphStyle style;
        int generation = 0;
        std::vector<const Glyph*> glyphs;
    };

    TextFormat Format() const;
    const TextLayout& Layout() const;
    void Refresh(GlyphRun& run, GlyphStyle style) const;
    /// Draws every glyph of a run from the text block's top left `corner`, asking `colorAt` for the colour
    /// that goes with a character's tag and a height above the baseline.
    template <class ColorAt>
    void DrawRun(Painter& painter, const GlyphRun& run, Vec2 corner, ColorAt colorAt) const;

    std::string mText;
    int mFontSize = 32;
    Alignment mAlignment = Alignment::Automatic;
    int mMaxLines = 0;
    float mLineHeight = TextFormat{}.lineHeight;
    float mLetterSpacing = 0;
    bool mTags = true;
    float mOutline = 0;
    Color mOutlineColor{0, 0, 0, 1};
    Vec2 mShadow{0, 0};
    Color mShadowColor{0, 0, 0, 0.35f};
    /// The colour at the foot of the letters; transparent for no gradient.
    Color mGradient{0, 0, 0, 0};

    mutable TextLayout mLayout;
    /// The format that the layout was made for; empty once the text has changed.
    mutable std::optional<TextFormat> mLayoutFormat;
    mutable GlyphRun mBodies;
    mutable GlyphRun mOutlines;
};

}  // namespace lune
