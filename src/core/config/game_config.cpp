/*
 * Turns the JSON cells found by JsonCfgParser into typed values. Each getter fetches the cell,
 * tests its type and falls back when it does not fit; ConfigRow calls the same getters with its
 * list and row filled in.
 */
#include "core/config/game_config.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/tools.h"
#include "core/util/json_values.h"
#include "engine/base/text.h"

namespace lune {

std::vector<ConfigRow> QZVGameConfig::Rows(std::string_view list) const {
    std::vector<ConfigRow> rows;
    // A null list has size -1, so the loop does not run and the result is empty.
    for (int row = 0, count = getListSize(list); row < count; ++row) rows.push_back(Row(list, row));
    return rows;
}

ConfigRow QZVGameConfig::Row(std::string_view list, int row) const {
    // The row keeps a pointer to this configuration, which must outlive it.
    return {*this, list, row};
}

int QZVGameConfig::getIntValue(std::string_view list, std::string_view column, int row, int fallback) const {
    const nlohmann::json* cell = getCfgValue(list, column, row);
    return cell ? IntegerOf<int>(*cell).value_or(fallback) : fallback;
}

int64_t QZVGameConfig::getLongValue(std::string_view list, std::string_view column, int row, int64_t fallback) const {
    const nlohmann::json* cell = getCfgValue(list, column, row);
    if (!cell) return fallback;
    if (!cell->is_string()) return IntegerOf<int64_t>(*cell).value_or(fallback);

    const std::string_view text = cell->get_ref<const std::string&>();
    // The "L" is required: "123L" gives 123, while the text "123" gives the fallback.
    return text.ends_with('L') ? ParseLong(text.substr(0, text.size() - 1)) : fallback;
}

float QZVGameConfig::getFloatValue(std::string_view list, std::string_view column, int row, float fallback) const {
    const nlohmann::json* cell = getCfgValue(list, column, row);
    return cell && cell->is_number() ? cell->get<float>() : fallback;
}

std::string QZVGameConfig::getStrValue(std::string_view list, std::string_view column, int row,
                                       std::string_view fallback) const {
    const nlohmann::json* cell = getCfgValue(list, column, row);
    if (cell && cell->is_string()) return cell->get<std::string>();
    // Must come before the is_number test, which is true of floats as well. So 0.25 is written by
    // fmt, and the integer 7 by dump.
    if (cell && cell->is_number_float()) return fmt::format("{}", cell->get<double>());
    if (cell && cell->is_number()) return cell->dump();
    return std::string(fallback);
}

void ConfigRow::Require(bool condition, std::string_view fault) const {
    QZVTools::Assert(condition, "{0}, row {1}: {2}", mList, mIndex, fault);
}

}  // namespace lune
