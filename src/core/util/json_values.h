#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "core/tools.h"

// Strict reads of JSON values. The library's own conversions cut fractions off and let large numbers wrap round.

namespace lune {

/// The value, if it is written as an integer and fits.
template <typename Integer>
std::optional<Integer> IntegerOf(const nlohmann::json& value) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<Integer>(value.get<uint64_t>())
                          : value.is_number_integer() && std::in_range<Integer>(value.get<int64_t>());
    return fits ? std::optional(value.get<Integer>()) : std::nullopt;
}

/// The object's member, if it has one of that name which is an int.
inline std::optional<int> FindInt(const nlohmann::json& object, std::string_view member) {
    const auto found = object.find(member);
    return found == object.end() ? std::nullopt : IntegerOf<int>(*found);
}

/// The same, or an error.
inline int RequireInt(const nlohmann::json& object, std::string_view member) {
    const std::optional<int> value = FindInt(object, member);
    QZVTools::Assert(value.has_value(), R"("{0}" is not an integer)", member);
    return *value;
}

/// The object's member, which must be a text.
inline const std::string& RequireText(const nlohmann::json& object, std::string_view member) {
    const auto found = object.find(member);
    QZVTools::Assert(found != object.end() && found->is_string(), R"("{0}" is not a text)", member);
    return found->get_ref<const std::string&>();
}

}  // namespace lune
