#pragma once

namespace lune {

/// Reserved for helpers that no folder owns. It has no behaviour.
class QZVComm {};

/// Reserved for a choice of difficulty, which the game does not offer. It has no behaviour.
class QZVChooseDifficultyModel {};

}  // namespace lune
