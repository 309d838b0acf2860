/*
 * Turns the two strategy tables of the config into lists, and converts the firing counts to and
 * from their stored text. Each loader fills the shared columns through one helper, adds the
 * columns of its own kind of player, and keeps the row only if its ranges can be read. A list
 * index is therefore not always a config row number, and the counts are keyed by the strategy's
 * own number instead. The formatter and the parser must agree on separators: '|' between records,
 * ',' within one, '@' between levels and '_' inside a level pair.
 */
#include "economy/offers/pop_board_data.h"

#include <fmt/format.h>

#include "core/config/game_config_helper.h"
#include "engine/base/text.h"
#include "ui/chain/pop_board_manager.h"

namespace lune {
namespace {

constexpr auto KEY_NORMAL_PLAYER_POP_BOARD_CFG = "NormalPlayerPopBoardCfg";
constexpr auto KEY_VIP_PLAYER_POP_BOARD_CFG = "VipPlayerPopBoardCfg";

/// Reads "min|max"; false when the cell has not exactly two pieces.
bool ReadRange(const ConfigRow& row, const char* column, int& min, int& max) {
    const auto pieces = Split(row.Str(column, "0,0"), '|');
    // "2|5" gives 2 and 5, while "5" and "1|2|3" are refused and leave min and max untouched.
    if (pieces.size() != 2) return false;
    min = ParseInt(pieces[0]);
    max = ParseInt(pieces[1]);
    return true;
}

// The result speaks only for the passLevelNum range. The other columns are filled in either way,
// so the caller must drop the strategy on false.
bool ReadSharedColumns(const ConfigRow& row, PopBoardData& strategy) {
    strategy.no = row.Int("no");
    strategy.levelGameTime = row.Int("levelGameTime");
    strategy.triggerDiamonds = row.Int("triggerDiamonds");
    strategy.fillWrongNum = row.Int("fillWrongNum");
    strategy.byLastTrigger = row.Int("byLastTrigger") == 1;
    strategy.popParam = row.Int("popParam");
    strategy.dayLimitNum = row.Int("dayLimitNum");
    strategy.levelLimitNum = row.Int("levelLimitNum");
    return ReadRange(row, "passLevelNum", strategy.passLevelMinNum, strategy.passLevelMaxNum);
}

QZVPopBoardType NormalPopType(int cell) {
    switch (cell) {
        case 0: return QZVPopBoardType::eRewardVideo_Double;
        case 1: return QZVPopBoardType::eRewardVideo_Triple;
        // Any cell other than 0 or 1 ends up here, including negative ones.
        default: return QZVPopBoardType::eLuckFF;
    }
}

}  // namespace

std::vector<NormalPlayerPopBoardData> LoadNormalPlayerStrategies() {
    std::vector<NormalPlayerPopBoardData> strategies;
    for (const ConfigRow& row : Config().Rows(KEY_NORMAL_PLAYER_POP_BOARD_CFG)) {
        NormalPlayerPopBoardData strategy;
        strategy.popType = NormalPopType(row.Int("popType"));
        strategy.leaveRewardVideoDays = row.Int("leaveRewardVideoDays", -1);
        if (ReadSharedColumns(row, strategy) &&
            ReadRange(row, "watchVideoNum", strategy.watchVideoMinNum, strategy.watchVideoMaxNum)) {
            strategies.push_back(strategy);
        }
    }
    return strategies;
}

std::vector<VipPlayerPopBoardData> LoadVipPlayerStrategies() {
    std::vector<VipPlayerPopBoardData> strategies;
    for (const ConfigRow& row : Config().Rows(KEY_VIP_PLAYER_POP_BOARD_CFG)) {
        VipPlayerPopBoardData strategy;
        // The type is fixed for paying players and not read from the table.
        strategy.popType = QZVPopBoardType::eLuckyLucky3;
        if (ReadSharedColumns(row, strategy) && ReadRange(row, "payNum", strategy.payMinNum, strategy.payMaxNum)) {
            strategies.push_back(strategy);
        }
    }
    return strategies;
}

std::string FormatStrategyCounts(const StrategyCounts& counts) {
    std::vector<std::string> records;
    for (const auto& [no, data] : counts) {
        std::vector<std::string> levels;
        for (const auto& [level, firings] : data.levelTriggerDic) {
            levels.push_back(fmt::format("{}_{}", level, firings));
        }
        records.push_back(fmt::format("{},{},{}", no, data.todayTriggerNum, Join(levels, "@")));
    }
    return Join(records, "|");
}

StrategyCounts ParseStrategyCounts(const std::string& text) {
    StrategyCounts counts;
    for (const auto& record : Split(text, '|')) {
        const auto parts = Split(record, ',');
        // A strategy with no level firings is written as "5,0,", so Split must keep the empty last
        // piece for that record to pass.
        if (parts.size() != 3) continue;
        const auto no = TryParseInt(parts[0]);
        const auto today = TryParseInt(parts[1]);
        if (!no || !today) continue;

        StrategyData data;
        data.no = *no;
        data.todayTriggerNum = *today;
        for (const auto& level : Split(parts[2], '@')) {
            const auto pair = Split(level, '_');
            // A bad pair loses only itself: "3,2,12_1@13" still gives strategy 3 two firings
            // today, with level 12 alone in its map.
            if (pair.size() != 2) continue;
            const auto levelId = TryParseInt(pair[0]);
            const auto firings = TryParseInt(pair[1]);
            if (levelId && firings) data.levelTriggerDic[*levelId] = *firings;
        }
        // If a number appears twice, the later record replaces the earlier one; they are not added
        // up.
        counts[data.no] = data;
    }
    return counts;
}

}  // namespace lune
