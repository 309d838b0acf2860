#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "core/storage/def_sync_data.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"
#include "support/model_test.h"

namespace lune {

/// A model test on a small catalogue of its own.
class LevelTest : public ModelTest {
protected:
    /// One level for each digit of `types`, all in chapter 1 and worth 2 cook points. A butterfly level has five
    /// answers and any other three. `hardRows` is the JSON text of the hard list's rows.
    void LoadLevels(std::string_view types, std::string_view hardRows = "") {
        std::string rows;
        int id = 0;
        for (const char type : types) {
            if (!rows.empty()) rows += ',';
            rows += fmt::format(
                R"({{"I": {}, "T": {}, "C": 1, "Z": 2, {}}})", ++id, type,
                type == '2' ? R"("W": "TEAM", "O": "ATE,EAT,TEA,MEAT,TEAM")" : R"("W": "TEA", "O": "ATE,EAT,TEA")");
        }
        LevelConfigHelper::Inst().initWithString(
            fmt::format(R"({{"LevelCfg": [{}], "LevelHardCfg": [{}]}})", rows, hardRows));
        Start(levels);
    }

    QZVLevelModel& levels = QZVLevelModel::Inst();
};

}  // namespace lune
