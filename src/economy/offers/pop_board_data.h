#pragma once

#include <map>
#include <string>
#include <vector>

namespace lune {

enum class QZVPopBoardType;

/// What the offer strategies of both kinds of player have in common: when one is tested, and what it asks for.
struct PopBoardData {
    int no = 0;               ///< Keys the strategy's firing counts.
    int levelGameTime = 0;    ///< Seconds of play in a level at which the strategy is tested.
    int triggerDiamonds = 0;  ///< The balance must be below this.
    int passLevelMinNum = 0;  ///< Levels passed today, inclusive.
    int passLevelMaxNum = 0;
    int fillWrongNum = 0;        ///< Wrong traces needed in this level.
    bool byLastTrigger = false;  ///< Count them from the level's previous firing.
    QZVPopBoardType popType{};
    int popParam = 0;
    int dayLimitNum = 0;  ///< Firings allowed; 0 or less is no limit.
    int levelLimitNum = 0;
};

/// A strategy for players who have never paid.
struct NormalPlayerPopBoardData : PopBoardData {
    int watchVideoMinNum = 0;  ///< Rewarded videos started in this level, inclusive.
    int watchVideoMaxNum = 0;
    int leaveRewardVideoDays = -1;  ///< When above 0, rewarded video must have been on for longer than this.
};

/// A strategy for paying players.
struct VipPlayerPopBoardData : PopBoardData {
    int payMinNum = 0;  ///< Purchases completed today, inclusive.
    int payMaxNum = 0;
};

// Both leave out a row with a malformed range.
std::vector<NormalPlayerPopBoardData> LoadNormalPlayerStrategies();
std::vector<VipPlayerPopBoardData> LoadVipPlayerStrategies();

/// How often one strategy has fired today.
struct StrategyData {
    int no = 0;
    std::map<int, int> levelTriggerDic;  ///< Level id to firings.
    int todayTriggerNum = 0;
};

using StrategyCounts = std::map<int, StrategyData>;

/// The stored form of the counts, such as "3,2,12_1@13_1|5,0,".
std::string FormatStrategyCounts(const StrategyCounts& counts);
/// Skips damaged records and pairs.
StrategyCounts ParseStrategyCounts(const std::string& text);

}  // namespace lune
