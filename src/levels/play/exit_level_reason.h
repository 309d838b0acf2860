#pragma once

namespace lune {

/// Why the player left a level.
enum class ExitLevelReason { eQuit = 0, eHomeQuit = 1, ePass = 2 };

}  // namespace lune
