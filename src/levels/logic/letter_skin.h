#pragma once

#include <string>

namespace lune {

/// The number of the letter dress being worn.
int CurrentLetterSkin();
/// The sprite of a letter in a skin: "1_A".
std::string LetterSprite(int skinId, char letter);

}  // namespace lune
