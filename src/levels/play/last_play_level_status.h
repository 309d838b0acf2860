#pragma once

#include <string>
#include <vector>

#include "engine/base/singleton.h"

namespace lune {

/// Remembers a half-played level: the answers found, its counter, and the wrong tries that the level report lists.
/// One butterfly level and one level of any other type can be remembered at the same time.
class LastPlayLevelStatus : public Singleton<LastPlayLevelStatus> {
public:
    void init() { resetData(); }
    void resetData();

    /// Begins a visit: takes up the stored record of an unfinished level.
    void newLevel(int level);
    void LoadData(int levelId);
    bool needRecoveryByLastPlay(int level) const;
    /// Stores the record, provided that it belongs to the level in play.
    void saveData() const;
    /// Forgets both remembered levels.
    void testResetData();
    /// Forgets them and their report records too.
    void Clear();

    void updateParam(int param);
    void fillRightWord(const std::string& answer);
    /// `wordIdx` is the word's position among the level's bonus words.
    void fillRightExtraWord(int wordIdx);
    void fillWrongWord();

    /// A bonus word's code in the report: "a" to "z", then "A" to "Z".
    static std::string getCharByIdx(int idx);
    /// Each bonus word's code with the wrong words before it in two hexadecimal digits, as in "a05b00".
    std::string getExtraWordOrder() const;

    int mLevel = 0;
    int mParam = 0;                        ///< Butterflies caught, steps left or seconds left.
    std::vector<std::string> mAnswerList;  ///< In finding order.
    bool mIsFirstPlay = false;             ///< The level was never entered before this visit.

private:
    bool BelongsToLevelInPlay() const;
    void ClearReportLists();
    void CloseWrongCount(std::vector<int>& wrongInfo);

    // The lists of wrong counts end in an open slot for the next word.
    std::vector<int> mFillWrongInfoList;   ///< Wrong words before each answer.
    std::vector<int> mFillWrongInfoList2;  ///< Wrong words before each bonus word.
    std::vector<std::string> mExtraWordList;
    bool mIsValidData = true;  ///< The report lists agree with the answers.
    std::vector<int> mFillWrongTimesList;
};

}  // namespace lune
