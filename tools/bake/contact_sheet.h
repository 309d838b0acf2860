#pragma once

#include "painter.h"

namespace lune::bake {

/// One picture of all `pictures` side by side with their names, at `zoom` pixels a unit, for an artist to look at.
Image DrawContactSheet(const std::vector<Picture>& pictures, Painter& painter, double zoom,
                       const std::string& background);

}  // namespace lune::bake
