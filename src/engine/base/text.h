#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"

// Text helpers. None of them follows the locale.
namespace lune {

/// The number that the whole text spells, blanks around it and a leading "+" aside. Floats must be finite.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

/// As above, but a text that is no such number is an error.
int ParseInt(std::string_view text, Where where = Where::current());
std::int64_t ParseLong(std::string_view text, Where where = Where::current());
float ParseFloat(std::string_view text, Where where = Where::current());

/// General format with at most 7 significant digits: "0.6", "2", "1E+10".
std::string FormatFloat(float value);

/// Keeps empty fields: "a||b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of text between any of the separators, as views into `text`.
std::vector<std::string_view> WordViews(std::string_view text, std::string_view separators = " \t\r\n");
/// What stands before and after the first separator; all and nothing when there is none.
std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char separator);
/// The runs between white space, as copies.
std::vector<std::string> SplitWords(std::string_view text);

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace lune
