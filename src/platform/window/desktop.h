#pragma once

#include <string>

namespace lune {

/// Plays the game in a window until it quits. Throws, with a message for the player, when it cannot start or go on.
void RunOnDesktop(const std::string& dataFolder);

}  // namespace lune
