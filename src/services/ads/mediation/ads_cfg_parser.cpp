/*
 * Turns setting texts into numbers, splitting and trimming them first and using -1 as the mark of
 * a bad token.
 */
#include "services/ads/mediation/ads_cfg_parser.h"

#include "engine/base/text.h"

namespace lune {

int AdsCfgParser::parseNumber(std::string_view token) {
    // Refusing signs keeps -1 free to mean failure alone.
    if (token.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    return TryParseInt(token).value_or(-1);
}

std::vector<std::string> AdsCfgParser::spiltByFlag(std::string_view listStr, char flag) {
    std::vector<std::string> parts;
    for (const auto& part : Split(listStr, flag)) parts.emplace_back(Trim(part));
    return parts;
}

bool AdsCfgParser::checkAndParse(std::string_view listStr, std::vector<int>& valueList) {
    if (listStr.empty()) return false;
    // Numbers gather in a local list, so "3,x" fails without touching the caller's values.
    std::vector<int> numbers;
    for (const std::string& part : spiltByFlag(listStr, ',')) {
        if (numbers.emplace_back(parseNumber(part)) < 0) return false;
    }
    valueList = std::move(numbers);
    return true;
}

}  // namespace lune
