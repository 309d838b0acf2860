#pragma once

#include <fmt/ranges.h>

#include <string>
#include <string_view>
#include <tuple>

namespace lune {

/// Fills a column that the server's table has and the game does not use.
inline constexpr int kNoValue = -1;

/// A text value of a report.
template <typename Value>
std::string Quoted(const Value& value) {
    return fmt::format("'{}'", value);
}

/// A report's option: its values, in the order of the table's columns.
template <typename... Values>
std::string JoinValues(const Values&... values) {
    return fmt::format("{}", fmt::join(std::tie(values...), ","));
}

}  // namespace lune
