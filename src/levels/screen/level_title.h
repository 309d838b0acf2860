#pragma once

#include <string>

#include "levels/catalogue/answer_data.h"

namespace lune {

/// What the player knows a level as.
inline std::string LevelTitle(const AnswerData& level) {
    return level.IsButterfly() ? "Special Level" : "Level " + std::to_string(level.ShowLevelId);
}

}  // namespace lune
