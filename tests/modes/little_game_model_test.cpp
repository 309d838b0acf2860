/*
 * Checks the little games' shared rules: diamonds for a score, entries per day, and which levels
 * bring a challenge. Configure replaces the whole table with the rows a test needs, and LoadLevels
 * takes one digit per level. Levels marked 2 take no shown number, which is why level ids and
 * challenge numbers drift apart.
 */
#include "modes/little_game_model.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "support/expected_error.h"
#include "support/level_test.h"

namespace lune {
namespace {

class LittleGameModel : public LevelTest {
protected:
    static void Configure(std::string_view rows) { UseConfig(fmt::format(R"({{"LittleGameCfg": [{}]}})", rows)); }

    QZVLittleGameModel& modes = QZVLittleGameModel::Inst();
};

// Each pair is the score where a slice ends and the points that one diamond costs in it; an end of
// 0 leaves the slice open. 130 pays 50/10 + 50/5 + 30/2 = 30, and 39 pays 39/10 rounded down, 3. A
// cost of 0 pays nothing, and neither do points beyond the last closed slice.
TEST_F(LittleGameModel, PaysAScoreSliceBySlice) {
    const struct {
        const char* reward;
        int score, diamonds;
    } cases[] = {{"50,10|100,5|0,2", 130, 30},
                 {"50,10|100,5|0,2", 39, 3},
                 {"100,0|0,1", 150, 50},
                 {"50,10", 900, 5},
                 {"0,3", 0, 0},
                 {"", 500, 0}};
    for (const auto& [reward, score, diamonds] : cases) {
        Configure(fmt::format(R"({{"GameType": 1, "Reward": "{}"}})", reward));
        EXPECT_EQ(modes.GetRewardByScore(ModeType::eFindMode, score), diamonds) << reward << " at " << score;
    }

    // The table left by the loop has a row for game type 1 alone, so this lookup reports an error
    // and falls back to 20.
    ExpectedError missingRow("little game search error");
    EXPECT_EQ(modes.GetUnlockLevel(ModeType::eHoleMode), 20);
}

TEST_F(LittleGameModel, RefusesAMalformedRowByName) {
    Configure(R"({"GameType": 1}, {"GameType": 2, "Reward": "50|0,2"})");
    EXPECT_THAT([&] { Start(modes); }, testing::ThrowsMessage<Error>(testing::HasSubstr("LittleGameCfg, row 1")));
}

TEST_F(LittleGameModel, LimitsEachModesEntriesPerDay) {
    Configure(R"({"GameType": 1, "LimitCount": 2}, {"GameType": 2, "LimitCount": 2})");
    modes.IncEnterCountToday(ModeType::eFindMode);
    modes.IncEnterCountToday(ModeType::eFindMode);
    EXPECT_FALSE(modes.CanRestart(ModeType::eFindMode));
    EXPECT_TRUE(modes.CanRestart(ModeType::eHoleMode));
    AdvanceClock(kDay);
    EXPECT_TRUE(modes.CanRestart(ModeType::eFindMode));
}

TEST_F(LittleGameModel, ChallengesEveryTenthShownLevelOnce) {
    LoadLevels("112" + std::string(47, '1'));
    Configure(R"({"GameType": 2, "FirstChallengeLevel": 26}, {"GameType": 3, "FirstChallengeLevel": 999})");
    Start(modes);
    // Level 3 is a 2, so level 27 is shown as 26, where challenges begin; 37 and 47 are shown as
    // 36 and 46. Marking 37 as already challenged takes it out.
    modes.SaveIsChallenge(37, true);

    std::vector<int> challenged;
    for (int id = 1; id <= 50; ++id) {
        if (modes.TryGetChallengeGame(id) == ModeType::eHoleMode) challenged.push_back(id);
    }
    EXPECT_THAT(challenged, testing::ElementsAre(27, 47));
}

TEST_F(LittleGameModel, NextChallengeLevelPassesOverButterflyNumbers) {
    // Six levels marked 2 follow level 7, so level 16 is the tenth one shown.
    LoadLevels("11111112222221111111111");
    EXPECT_EQ(modes.GetNextChallengeLevel(7), 16);
    EXPECT_EQ(modes.GetNextChallengeLevel(22), -1);
}

}  // namespace
}  // namespace lune
