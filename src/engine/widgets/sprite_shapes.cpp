/*
 * Lays one picture into a rectangle as quads or as a triangle fan. DrawSpriteShape() first has
 * CutAxis() divide both axes, which also settles flipping, and then picks a sector, tiles, nine
 * slices or a single quad. A straight fill works through a window: FilledPart() shrinks the area,
 * and DrawCell() trims each cell and its texture coordinates to what is left.
 */
#include "engine/widgets/sprite_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/render/painter.h"

namespace lune {
namespace {

constexpr Color kUntinted{1, 1, 1, 1};

/// The lines that cut one axis into border, middle and border, as positions and as texture coordinates.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// Axis 0 runs across and axis 1 upwards. Flipping swaps the borders along with the texture ends,
// so a wide left border shows on the right. The texture step then turns negative, and the same
// sums walk the picture backwards.
Cuts CutAxis(const SpriteFrame& frame, const Rect& area, int axis, bool flipped) {
    float low = axis == 0 ? frame.border.left : frame.border.bottom;
    float high = axis == 0 ? frame.border.right : frame.border.top;
    float uvLow = frame.uv.min[axis];
    float uvHigh = frame.uv.max[axis];
    if (flipped) {
        std::swap(low, high);
        std::swap(uvLow, uvHigh);
    }
    const float uvPerUnit = (uvHigh - uvLow) / frame.size[axis];
    const float length = area.max[axis] - area.min[axis];
    // Borders too long for the area shrink in proportion. Borders of 30 and 10 in a length of 20
    // give a squeeze of 0.5 and cuts at 0, 15, 15 and 20, which leaves no middle. The texture cuts
    // are not squeezed, so the whole border still shows.
    const float squeeze = low + high > length ? length / (low + high) : 1;
    return {{area.min[axis], area.min[axis] + low * squeeze, area.max[axis] - high * squeeze, area.max[axis]},
            {uvLow, uvLow + low * uvPerUnit, uvHigh - high * uvPerUnit, uvHigh}};
}

/// Draws as much of a cell as lies inside `window`.
void DrawCell(Painter& painter, const Rect& cell, const Rect& uv, const Rect& window) {
    const Rect shown{glm::max(cell.min, window.min), glm::min(cell.max, window.max)};
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
    // What is shown lies inside the cell and has a size by now, so the cell has one too and the
    // division is never by zero.
    const auto uvAt = [&](Vec2 point) { return glm::mix(uv.min, uv.max, (point - cell.min) / (cell.max - cell.min)); };
    painter.DrawRect(shown, {uvAt(shown.min), uvAt(shown.max)}, kUntinted);
}

/// The part of the area that a straight fill uncovers.
Rect FilledPart(Rect area, const SpriteShape& shape) {
    // A fill of 0.25 from the left hides 150 of a width of 200, taken off the right. Round fills
    // match no case below and leave the area whole.
    const Vec2 hidden = (area.max - area.min) * (1 - shape.fillAmount);
    if (shape.fill == Fill::LeftToRight) area.max.x -= hidden.x;
    if (shape.fill == Fill::RightToLeft) area.min.x += hidden.x;
    if (shape.fill == Fill::BottomToTop) area.max.y -= hidden.y;
    if (shape.fill == Fill::TopToBottom) area.min.y += hidden.y;
    return area;
}

void DrawSliced(Painter& painter, const Cuts& x, const Cuts& y, const Rect& window) {
    for (std::size_t row = 0; row < 3; ++row) {
        if (y.at[row] >= y.at[row + 1]) continue;
        for (std::size_t column = 0; column < 3; ++column) {
            DrawCell(painter, {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
                     {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, window);
        }
    }
}

void DrawTiled(Painter& painter, const Rect& area, Vec2 tile, const Rect& uv, const Rect& window) {
    // Rounded up, so that the last tile may stick out: a width of 100 with tiles of 40 makes 3
    // columns up to 120, and the window cuts the third in half.
    const glm::ivec2 count(glm::ceil((area.max - area.min) / tile));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            DrawCell(painter, {area.min + tile * Vec2(column, row), area.min + tile * Vec2(column + 1, row + 1)}, uv,
                     window);
        }
    }
}

/// A fan from the centre, with one triangle for each eighth of a turn so that none cuts a corner.
void DrawSector(Painter& painter, const Rect& area, const Rect& uv, const SpriteShape& shape) {
    constexpr std::uint16_t kEighths = 8;
    const auto vertexAt = [&](Vec2 fromCentre) {
        // Maps a position from -1 to 1 around the centre onto 0 to 1 across the area.
        const Vec2 fraction = fromCentre * 0.5f + 0.5f;
        return MeshVertex{glm::mix(area.min, area.max, fraction), glm::mix(uv.min, uv.max, fraction)};
    };
    const float fullTurn = (shape.fill == Fill::Clockwise ? 2 : -2) * std::numbers::pi_v<float>;

    std::array<MeshVertex, kEighths + 2> vertices{vertexAt({0, 0}), vertexAt({0, 1})};
    std::array<std::uint16_t, kEighths * 3> indices{};
    std::size_t used = 0;
    // One triangle for each eighth that the fill reaches, the last one cut short. At 0.3, which is
    // 2.4 eighths, there are three, and the third ends at 0.3 instead of 0.375.
    for (std::uint16_t eighth = 1; eighth <= kEighths && shape.fillAmount * kEighths > eighth - 1; ++eighth) {
        const float angle = std::min(shape.fillAmount, static_cast<float>(eighth) / kEighths) * fullTurn;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component moves the point from the circle out to the edge of the
        // rectangle: at an eighth of a turn, (0.71, 0.71) becomes the corner (1, 1).
        vertices[eighth + 1] = vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        // The first index of the triangle stays 0, which is the centre.
        indices[used + 1] = eighth;
        indices[used + 2] = static_cast<std::uint16_t>(eighth + 1);
        used += 3;
    }
    painter.DrawMesh(vertices, std::span(indices).first(used));
}

}  // namespace

void DrawSpriteShape(Painter& painter, const SpriteFrame& frame, const Rect& area, const SpriteShape& shape) {
    if (area.min.x >= area.max.x || area.min.y >= area.max.y || frame.size.x <= 0 || frame.size.y <= 0) return;
    const Cuts x = CutAxis(frame, area, 0, shape.flip == Flip::Horizontal || shape.flip == Flip::Both);
    const Cuts y = CutAxis(frame, area, 1, shape.flip == Flip::Vertical || shape.flip == Flip::Both);
    const Rect uv{{x.uv.front(), y.uv.front()}, {x.uv.back(), y.uv.back()}};

    // A partial round fill goes before tiles and borders, so the picture is stretched whole under
    // the fan. Once full, it is drawn like any other.
    if (shape.fillAmount < 1 && (shape.fill == Fill::Clockwise || shape.fill == Fill::CounterClockwise)) {
        DrawSector(painter, area, uv, shape);
    } else if (shape.tiled) {
        DrawTiled(painter, area, frame.size, uv, FilledPart(area, shape));
    } else if (shape.fillAmount < 1 || frame.border != Border{}) {
        // A partly filled picture without a border comes here as well: its outer slices have no
        // size, so only the middle one is drawn, trimmed to the window.
        DrawSliced(painter, x, y, FilledPart(area, shape));
    } else {
        painter.DrawRect(area, uv, kUntinted);
    }
}

}  // namespace lune
