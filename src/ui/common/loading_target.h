#pragma once

namespace lune {

/// What the loading board is waiting for.
enum class LoadingTarget { eNone, ePreload };

}  // namespace lune
