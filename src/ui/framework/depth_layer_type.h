#pragma once

namespace lune {

/// Boards of a higher layer always draw over those of a lower one.
enum class QZVUIDepthLayerType { eUIDepthLayer_Bottom, eUIDepthLayer_Normal, eUIDepthLayer_Top };

}  // namespace lune
