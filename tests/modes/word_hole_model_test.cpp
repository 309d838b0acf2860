/*
 * Checks the path from a level to its words: level to group, group to rounds and box, box to a
 * range of word sets. Load starts from lists that are valid together and swaps in the changes of a
 * test, so that a refusal can be put down to the change.
 */
#include "modes/hole/word_hole_model.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "modes/hole/word_lists.h"
#include "modes/roadclean/road_clean_model.h"
#include "support/model_test.h"

namespace lune {
namespace {

class WordHoleModel : public ModelTest {
protected:
    /// Small, sound lists, of which `changes` replaces some.
    static void Load(const std::string& changes = "{}") {
        auto lists = nlohmann::json::parse(R"({
            "WordCountCfg": [{"Rate": 0.009, "Count": 4}, {"Rate": 0.5, "Count": 2}],
            "GroupCfg": [{"Id": 1, "LevelRange": "1,9", "RoundRange": "1,2", "BoxRange": "1,1"},
                         {"Id": 2, "LevelRange": "9,20", "RoundRange": "3,7", "BoxRange": "2,2,ignored"}],
            "BoxCountCfg": [{}, {"Min": 2, "Max": 3}],
            "HoleWordCfg": [{"R": "a", "W": "x,y,z"}, {"R": "b", "W": "x,y,z"}, {"R": "c", "W": "x,y,z"}]})");
        // The update replaces whole lists by their top-level name and does not merge rows, so a
        // changed list must bring all its rows.
        lists.update(nlohmann::json::parse(changes));
        WordHoleConfigHelper::Inst().initWithString(lists.dump());
        Start<QZVWordHoleModel, QZVRoadCleanModel>();
    }

    QZVWordHoleModel& model = QZVWordHoleModel::Inst();
};

TEST_F(WordHoleModel, FindsARoundsWordsThroughItsGroupAndBox) {
    Load();
    // Level 9 lies in both groups and the first one wins. Levels 0 and 21 lie in neither and start
    // at round 1.
    for (const auto& [level, round] : {std::pair{0, 1}, {9, 1}, {10, 3}, {20, 3}, {21, 1}}) {
        EXPECT_EQ(model.GetFirstRoundByLevel(level), round) << "level " << level;
    }
    std::set<int> sets;
    for (int draw = 0; draw < 100; ++draw) {
        // Round 7 is in group 2, which names box 2, whose Min and Max allow sets 2 and 3. Repeated
        // draws let both turn up.
        sets.insert(model.GetBoxWordIdByRound(7));
        ASSERT_EQ(model.GetBoxWordIdByRound(8), 1) << "rounds beyond the last group go back to the first";
        ASSERT_EQ(model.GetWordCount(), 2) << "a rate below a hundredth weighs nothing";
    }
    EXPECT_THAT(sets, testing::ElementsAre(2, 3));

    // Without any counts to weigh, the word count is 3.
    Load(R"({"WordCountCfg": []})");
    EXPECT_EQ(model.GetWordCount(), 3);
}

// The lists are also checked against each other: with one box left, it is group 2 that is refused,
// for naming box 2. The cases that cut HoleWordCfg to one row empty both box rows too, since box 2
// would otherwise reach for sets 2 and 3.
TEST_F(WordHoleModel, RefusesUnplayableListsByNameAndRow) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"WordCountCfg": [{}, {"Count": 5}]})", "WordCountCfg, row 1"},
        {R"({"GroupCfg": []})", "GroupCfg, row 0"},
        {R"({"GroupCfg": [{"Id": 2}]})", "GroupCfg, row 0: Id"},
        {R"({"GroupCfg": [{"LevelRange": "1"}]})", "GroupCfg, row 0: LevelRange"},
        {R"({"GroupCfg": [{"LevelRange": "1,2", "RoundRange": "2,1"}]})", "GroupCfg, row 0: RoundRange"},
        {R"({"BoxCountCfg": [{}]})", "GroupCfg, row 1: BoxRange"},
        {R"({"BoxCountCfg": [{}, {"Max": 4}]})", "BoxCountCfg, row 1"},
        {R"({"BoxCountCfg": [{}, {}], "HoleWordCfg": [{"R": "a,", "W": "x,y,z"}]})", "HoleWordCfg, row 0: R is"},
        {R"({"BoxCountCfg": [{}, {}], "HoleWordCfg": [{"R": "a"}]})", "HoleWordCfg, row 0: W is"},
        {R"({"BoxCountCfg": [{}, {}], "HoleWordCfg": [{"R": "a", "W": "x,y,a"}]})", "share a word"},
        {R"({"BoxCountCfg": [{}, {}], "HoleWordCfg": [{"R": "a", "W": "x,y"}]})", "too few"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Load(test.first); }, testing::ThrowsMessage<Error>(testing::HasSubstr(test.second)));
    }
}

}  // namespace
}  // namespace lune
