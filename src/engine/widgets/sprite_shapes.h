#pragma once

#include "engine/render/atlas.h"

namespace lune {

class Painter;

enum class Flip { None, Horizontal, Vertical, Both };
inline constexpr std::string_view kFlipNames = "None Horizontal Vertical Both";

/// The way in which a picture is uncovered as its fill amount grows. The round ones start at the top.
enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// How a picture is laid into a rectangle.
struct SpriteShape {
    Flip flip = Flip::None;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;
    /// Repeats the picture at its own size, from the bottom left, instead of stretching it.
    bool tiled = false;
};

/// Draws the picture into `area` with the painter's current texture.
void DrawSpriteShape(Painter& painter, const SpriteFrame& frame, const Rect& area, const SpriteShape& shape);

}  // namespace lune
