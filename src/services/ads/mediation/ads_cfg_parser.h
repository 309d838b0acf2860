#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lune {

/// Reads the comma-separated number lists of the mediation's settings.
class AdsCfgParser {
public:
    /// -1 unless the token is digits alone.
    static int parseNumber(std::string_view token);
    /// The parts come trimmed.
    static std::vector<std::string> spiltByFlag(std::string_view listStr, char flag);
    /// Replaces `valueList` only when the whole text is a list of numbers.
    static bool checkAndParse(std::string_view listStr, std::vector<int>& valueList);
};

}  // namespace lune
