#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lune {

/// A character, with the colour that a tag gave it.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
};

/// Decodes UTF-8 text into `out`, replacing its contents; broken bytes become the replacement character. With `tags`,
/// "[RRGGBB]" and "[RRGGBBAA]" start a colour and "[-]" returns to the one before. Other brackets are plain text.
void DecodeTaggedText(std::string_view text, bool tags, std::vector<MarkedCharacter>& out);

}  // namespace lune
