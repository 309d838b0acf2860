#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace lune {

/// The point of a widget's rectangle that lies on its node.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

inline constexpr std::string_view kPivotNames = "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";

/// The pivot as fractions of the rectangle: (0, 0) at the bottom left, (1, 1) at the top right.
inline Vec2 PivotOffset(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace lune
