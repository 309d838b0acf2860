#pragma once

namespace lune {

/// Reserves its name for a choice of difficulty. It is not a board.
class QZVUIChooseDifficulty {};

}  // namespace lune
