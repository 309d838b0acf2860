#pragma once

namespace lune {

/// What the traced line is doing. In eGuide it stands still while a tutorial talks about it.
enum class DrawState { eIdle, eDrawing, eFadeout, eGuide };

}  // namespace lune
