#pragma once

namespace lune {

/// The side modes. The numbers appear in the configuration, in stored keys and in reports.
enum class ModeType { eNone = 0, eFindMode = 1, eHoleMode = 2, eCleanMode = 3, eEscapeMode = 4 };

/// How a side mode was entered: from an invitation at a word level, or from the mode list.
enum class SubModeType { eChallenge = 0, eNormal = 1 };

}  // namespace lune
