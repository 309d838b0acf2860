#pragma once

#include <string_view>
#include <vector>

#include "core/config/word_hole_config_helper.h"

namespace lune {

/// One list of the hole mode's configuration file.
struct WordHoleList {
    std::string_view name;

    std::vector<ConfigRow> Rows() const { return WordHoleConfigHelper::Inst().Rows(name); }
    int RowCount() const { return static_cast<int>(Rows().size()); }
    /// Ids count from 1. The row need not exist.
    ConfigRow RowOfId(int id) const { return WordHoleConfigHelper::Inst().Row(name, id - 1); }
};

inline constexpr WordHoleList kWordCountCfg{"WordCountCfg"};
inline constexpr WordHoleList kGroupCfg{"GroupCfg"};
inline constexpr WordHoleList kBoxCountCfg{"BoxCountCfg"};
inline constexpr WordHoleList kHoleWordCfg{"HoleWordCfg"};

/// The "Count" of a row of WordCountCfg that gives none.
inline constexpr int kDefaultWordCount = 3;

}  // namespace lune
