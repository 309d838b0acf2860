#pragma once

#include <string>
#include <vector>

namespace lune {

/// The rules a level is played by. Stored keys call a butterfly level a "special" level.
enum class QZVLevelType { eNormal = 1, eButterfly = 2, eLimitTime = 3, eLimitStep = 4 };

/// One level of the catalogue.
struct AnswerData {
    int Id = 0;
    std::string Word;  ///< Its letters are the tiles of the dish.
    QZVLevelType LevelType = QZVLevelType::eNormal;
    int PreLevel = 0;
    int LimitStep = 0;  ///< Steps at the start of a step-limited level.
    int AddStep = 0;    ///< Steps given for an answer.
    int SubStep = 0;    ///< Steps taken for a wrong word.
    int StepBonus = 0;  ///< Diamonds for a first pass with steps left.
    int LimitTime = 0;  ///< Seconds at the start of a time-limited level.
    int AddTime = 0;    ///< Seconds given for an answer.
    int SubTime = 0;    ///< Seconds taken for a wrong word.
    int TimeBonus = 0;  ///< Diamonds for a first pass with time left.
    int Category = 0;
    int SpecialDiamond = 0;                     ///< Diamonds for each butterfly caught.
    int SpecialBonus = 0;                       ///< Diamonds for the first pass of a butterfly level.
    std::string RewardWord;                     ///< The answer whose cells carry diamonds, if any.
    std::vector<std::string> AnswerList;        ///< Shortest first; the last one is laid alone on top.
    std::vector<std::string> UnCommAnswerList;  ///< Accepted bonus words.
    int CookPoint = 0;
    int ShowLevelId = 0;  ///< The number the player sees. Butterfly levels are numbered among themselves.

    bool IsButterfly() const { return LevelType == QZVLevelType::eButterfly; }
};

/// One chapter of the catalogue.
struct LevelCategoryData {
    int Id = 0;
    std::string Desc;
    int MaxAlphabet = 0;  ///< Tiles of its largest dish, butterfly levels aside.
};

/// The levels that come directly before and after a level.
struct LevelRely {
    std::vector<int> PreLevelList;
    std::vector<int> NextLevelList;
};

}  // namespace lune
