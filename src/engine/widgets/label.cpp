/*
 * Lays out a text and draws it as textured rectangles from the shared glyph cache, in up to three
 * passes: shadow, outline and letters. The layout is made on demand and kept while the format
 * stays the same, and a run of glyphs is kept while its style and the cache's generation do. Draw
 * has to call Layout before Refresh and DrawRun, which read mLayout as it stands and pair glyph i
 * with character i.
 */
#include "engine/widgets/label.h"

#include <glm/common.hpp>

#include "engine/reflect/class_info.h"
#include "engine/render/painter.h"

namespace lune {
namespace {

/// In ems: a gradient runs from the baseline to the top of the capitals.
constexpr float kCapitalHeight = 0.7f;

}  // namespace

REGISTER_CLASS(Label) {
    type.Property("text", &Self::Text, &Self::SetText);
    type.Field("fontSize", &Self::mFontSize);
    type.Enum("align", &Self::mAlignment, "Automatic Left Center Right");
    type.Field("maxLines", &Self::mMaxLines);
    type.Field("lineHeight", &Self::mLineHeight);
    type.Field("letterSpacing", &Self::mLetterSpacing);
    type.Field("tags", &Self::mTags);
    type.Field("outline", &Self::mOutline);
    type.Field("outlineColor", &Self::mOutlineColor);
    type.Field("shadow", &Self::mShadow);
    type.Field("shadowColor", &Self::mShadowColor);
    type.Field("gradient", &Self::mGradient);
}

void Label::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    // An empty format differs from every real one, so the next Layout call lays the text out anew.
    mLayoutFormat.reset();
}

Vec2 Label::PrintedSize() const {
    return glm::ceil(Layout().Size());
}

Vec2 Label::Size() const {
    const Vec2 given = GivenSize();
    return {given.x > 0 ? given.x : PrintedSize().x, given.y > 0 ? given.y : PrintedSize().y};
}

void Label::Draw(Painter& painter) {
    if (mText.empty()) return;
    const TextLayout& layout = Layout();
    const Rect area = LocalRect();
    // The alignment shares out the free space: an area 200 wide, text 120 wide and an alignment of
    // 0.5 leave 40 on the left. The format can be read here because Layout has just set it.
    const Vec2 slack = (area.Size() - layout.Size()) * Vec2(mLayoutFormat->alignment, PivotOffset(GetPivot()).y);
    const Vec2 corner = area.min + slack + Vec2(0, layout.Size().y);
    const auto em = static_cast<float>(layout.FontSize());
    if (!painter.CanSee({area.min + slack - em, area.min + slack + layout.Size() + em})) return;

    // The outline shrinks with the text.
    const float outline = mOutline / static_cast<float>(std::max(1, mFontSize));
    const float pixels = em * painter.PixelsPerUnit();
    Refresh(mBodies, GlyphStyle::For(pixels, 0));
    if (outline > 0) Refresh(mOutlines, GlyphStyle::For(pixels, outline));

    painter.DropTint();
    // What lies behind the letters fades faster than they do, or it would show through and muddy them.
    const auto behind = [fade = painter.Alpha()](Color color) {
        return [=](const std::optional<Color>& tag, float) {
            return color.WithAlpha(color.a * fade * (tag ? tag->a : 1));
        };
    };
    // With an outline, the shadow takes the wider, outlined shape.
    if (mShadow != Vec2(0)) DrawRun(painter, outline > 0 ? mOutlines : mBodies, corner + mShadow, behind(mShadowColor));
    if (outline > 0) DrawRun(painter, mOutlines, corner, behind(mOutlineColor));
    DrawRun(painter, mBodies, corner, [own = GetColor().WithAlpha(1), this](const std::optional<Color>& tag, float y) {
        // A tag's colour wins over the gradient, which counts only if its alpha is above 0. It
        // runs from mGradient at the baseline to the label's own colour at 0.7 em, so a y of 0.35
        // mixes them evenly.
        return tag ? *tag : mGradient.a > 0 ? Lerp(mGradient, own, y / kCapitalHeight) : own;
    });
}

TextFormat Label::Format() const {
    // Automatic comes first in the enumeration, so Left, Center and Right less one pick 0, 0.5 and
    // 1.
    constexpr float kAlignments[] = {0, 0.5f, 1};
    const Vec2 limit = glm::max(GivenSize(), Vec2(0));
    return {.fontSize = mFontSize,
            .width = limit.x,
            .height = limit.y,
            .maxLines = mMaxLines,
            .shrink = limit.y > 0 || mMaxLines > 0,
            .alignment = mAlignment == Alignment::Automatic ? PivotOffset(GetPivot()).x
                                                            : At(kAlignments, static_cast<int>(mAlignment) - 1),
            .lineHeight = mLineHeight,
            .letterSpacing = mLetterSpacing,
            .tags = mTags};
}

const TextLayout& Label::Layout() const {
    // Comparing the whole format also catches changes to fields that have no setter to reset it.
    if (const TextFormat format = Format(); format != mLayoutFormat) {
        mLayout.Set(mText, format, Font::Default());
        mLayoutFormat = format;
        // The runs still hold the glyphs of the old characters, so their styles are dropped to
        // make Refresh collect them again.
        mBodies.style = {};
        mOutlines.style = {};
    }
    return mLayout;
}

void Label::Refresh(GlyphRun& run, GlyphStyle style) const {
    GlyphCache& cache = GlyphCache::Shared();
    if (run.style == style && run.generation == cache.Generation()) return;
    run.glyphs.clear();
    for (const auto& character : mLayout.Characters()) run.glyphs.push_back(&cache.Get(character.code, style));
    run.style = style;
    run.generation = cache.Generation();
}

template <class ColorAt>
void Label::DrawRun(Painter& painter, const GlyphRun& run, Vec2 corner, ColorAt colorAt) const {
    const auto em = static_cast<float>(mLayout.FontSize());
    const Texture* page = nullptr;
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        const Glyph& glyph = *run.glyphs[i];
        // A glyph without a page draws nothing, but it keeps its place in the run so that the
        // indices still match the characters.
        if (!glyph.page) continue;
        // The exchange returns the page before, so Use is called only where the page changes.
        if (std::exchange(page, glyph.page) != glyph.page) painter.Use(glyph.page, GetMaterial().get());
        const TextLayout::Character& character = mLayout.Characters()[i];
        const Vec2 pen = corner + character.position;
        // The two colours belong to the rectangle's lower and upper edges, which lets a gradient
        // run on evenly across letters of different heights.
        painter.DrawRect({pen + glyph.area.min * em, pen + glyph.area.max * em}, glyph.uv,
                         colorAt(character.color, glyph.area.min.y), colorAt(character.color, glyph.area.max.y));
    }
}

}  // namespace lune
