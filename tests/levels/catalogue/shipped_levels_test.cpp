/*
 * Holds the thousand levels that ship with the game to the rules of their design. The fixture
 * loads the real configuration and copies each level, and most tests then walk the copies in order
 * and name the level in any failure. Word rules compare sorted letters with the generator's
 * reviewed and offensive lists. Other tests look at the list as a whole: its growth, the mix of
 * special kinds, and whether a player's diamonds last from the first level to the end.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/config/game_config_helper.h"
#include "core/player_data.h"
#include "economy/dress/dress_data.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "levels/answers/answer_layout.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"
#include "support/model_test.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::Not;
using Words = std::vector<std::string>;

// Sorted letters make anagrams equal, TEA and EAT both giving AET, and are what the includes
// checks below need. Those count doubled letters, so a word with two E's needs two E tiles.
std::string LettersOf(std::string word) {
    std::ranges::sort(word);
    return word;
}

/// One of the generator's word lists: each word with its sorted letters.
std::map<std::string, std::string> ReadWordList(const std::string& name) {
    std::map<std::string, std::string> words;
    const std::string text = Files::Read(SOURCE_DIR "/tools/levels/words/" + name).value();
    for (const std::string& line : Split(text, '\n')) {
        if (line.starts_with('#')) continue;
        // Upper case matches the spelling used by the levels.
        for (const std::string& word : SplitWords(ToUpper(line))) words[word] = LettersOf(word);
    }
    return words;
}

Words BonusWords(const AnswerData& level) {
    // A level without bonus words holds one empty string instead of an empty list.
    return level.UnCommAnswerList == Words{""} ? Words{} : level.UnCommAnswerList;
}

/// An answer area of the level screen's size, laid out by the game's own code.
Ref<QZVAnswerLayout> AnswerArea() {
    return StageUi(R"(<Widget name="Box" size="670 460"><QZVAnswerLayout/></Widget>)")->Require<QZVAnswerLayout>("Box");
}

/// The rules of the level list that ships with the game.
class ShippedLevels : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Start(LevelConfigHelper::Inst());
        Start(model);
        // Ids count from 1, so the level with id n is at index n - 1 of the vector.
        for (int id = 1; id <= model.GetTotalLevelCount(); ++id) levels.push_back(model.GetLevel(id));
        // A wrong count ends the test before its body, which relies on fixed ids and on blocks of
        // a hundred.
        ASSERT_EQ(levels.size(), 1000u);
    }

    /// Runs a check on every level, naming the level in any failure.
    void ForEachLevel(const std::function<void(const AnswerData&)>& check) {
        for (const AnswerData& level : levels) {
            SCOPED_TRACE(fmt::format("level {} ({})", level.Id, level.Word));
            check(level);
        }
    }

    QZVLevelModel& model = QZVLevelModel::Inst();
    std::vector<AnswerData> levels;
};

TEST_F(ShippedLevels, RunInOrderThroughNamedChapters) {
    for (const ConfigRow& row : LevelConfigHelper::Inst().Rows("LevelCfg")) ASSERT_EQ(row.Int("I"), row.Index() + 1);

    int chapter = 0;
    // The empty name counts as taken, so a chapter without a name fails just like a repeated one.
    std::set<std::string> names{""};
    ForEachLevel([&](const AnswerData& level) {
        // Only a change of chapter is looked at. It must go up by exactly one, so chapters are
        // neither skipped nor visited twice.
        if (level.Category == chapter) return;
        EXPECT_EQ(level.Category, ++chapter);
        EXPECT_TRUE(names.insert(model.GetCategoryData(chapter).Desc).second);
    });
    // A configured chapter without levels would make this count fall short.
    EXPECT_EQ(chapter, Config().getListSize("CategoryCfg"));
    EXPECT_LE(model.GetCategoryLevelCount(1), 5);
}

TEST_F(ShippedLevels, AskForReviewedWordsThatFitTheAnswerArea) {
    const auto reviewed = ReadWordList("answers.txt");
    // Words that end like a plural without being one.
    const std::set<std::string> singular{"HISS", "NEWS"};
    const Ref<QZVAnswerLayout> area = AnswerArea();
    std::set<std::string> dishes;
    ForEachLevel([&](const AnswerData& level) {
        const Words& answers = level.AnswerList;
        EXPECT_THAT(level.Word, testing::MatchesRegex("[A-Z]{3,7}"));
        // Keyed by letters, so two levels with the same tiles in another order also clash.
        EXPECT_TRUE(dishes.insert(LettersOf(level.Word)).second);
        EXPECT_THAT(answers.size(), AllOf(Ge(2u), Le(15u)));
        // The layout sets the last answer apart at the top, so the level's own word must come
        // last.
        EXPECT_EQ(answers.back(), level.Word);
        EXPECT_TRUE(std::ranges::is_sorted(answers, {}, &std::string::size));
        for (const std::string& answer : answers) {
            EXPECT_TRUE(reviewed.contains(answer)) << answer;
            if (singular.contains(answer)) continue;
            // With CAT on the list, CATS is refused; with DISH on it, so is DISHES.
            for (const std::string_view ending : {"S", "ES"}) {
                // The cut is made before the ending is compared, so the stem means something only
                // where ends_with holds.
                const std::string_view stem = std::string_view(answer).substr(0, answer.size() - ending.size());
                EXPECT_FALSE(answer.ends_with(ending) && reviewed.contains(std::string(stem)))
                    << answer << " is a plural";
            }
        }
        // Below this scale the letters of the answer area are hard to read.
        EXPECT_GE(area->Place(answers).scale, 0.55f);
        EXPECT_THAT(level.CookPoint, AllOf(Ge(1), Le(5)));
        // A reward word is optional, but it must be one of the answers.
        EXPECT_TRUE(level.RewardWord.empty() || std::ranges::count(answers, level.RewardWord) == 1);
    });
}

TEST_F(ShippedLevels, AcceptEveryEverydayWordAndCannotSpellAnOffensiveOne) {
    const auto reviewed = ReadWordList("answers.txt");
    const auto offensive = ReadWordList("offensive.txt");
    ForEachLevel([&](const AnswerData& level) {
        const std::string tiles = LettersOf(level.Word);
        // A named copy, because the loop below takes its address.
        const Words bonusWords = BonusWords(level);
        EXPECT_LE(bonusWords.size(), 52u);

        // Shared by both lists, so a bonus word that repeats an answer is caught too.
        std::set<std::string> accepted;
        for (const Words* words : {&level.AnswerList, &bonusWords}) {
            for (const std::string& word : *words) {
                EXPECT_TRUE(word.size() >= 3 && std::ranges::includes(tiles, LettersOf(word))) << word;
                EXPECT_TRUE(accepted.insert(word).second) << word << " is listed twice";
            }
        }
        // Everything on the reviewed list that the tiles can spell must be accepted, as an answer
        // or as a bonus word. A player is then not turned down for a common word.
        for (const auto& [word, letters] : reviewed) {
            if (std::ranges::includes(tiles, letters) && !accepted.contains(word)) ADD_FAILURE() << "refuses " << word;
        }
        // Being spellable is enough to fail, whether or not the level would accept the word.
        for (const auto& [word, letters] : offensive) EXPECT_FALSE(std::ranges::includes(tiles, letters)) << word;
    });
}

TEST_F(ShippedLevels, GrowGentlyWithBreathersBetween) {
    EXPECT_EQ(levels.front().Word.size(), 3u);
    EXPECT_LE(levels.front().AnswerList.size(), 3u);
    EXPECT_EQ(levels.back().Word.size(), 7u);

    std::size_t answersBefore = 0;
    for (std::size_t start = 0; start < levels.size(); start += 100) {
        std::size_t answers = 0;
        int breathers = 0;
        // Starts at the block's second level, so that each comparison stays inside the block. The
        // sums therefore cover 99 levels.
        for (std::size_t i = start + 1; i < start + 100; ++i) {
            answers += levels[i].AnswerList.size();
            // A breather is a level with fewer answers than the one before it.
            breathers += levels[i].AnswerList.size() < levels[i - 1].AnswerList.size();
        }
        // No block may ask for fewer answers than the last, nor for over 500 more, about five a
        // level. As the count before the first block is 0, that block is held to 500 in all.
        EXPECT_THAT(answers, AllOf(Ge(answersBefore), Le(answersBefore + 500))) << "from " << start;
        EXPECT_GE(breathers, 20) << "from " << start;
        answersBefore = answers;
    }
}

TEST_F(ShippedLevels, MixInEachSpecialKindAfterIntroducingItAlone) {
    const std::pair<QZVLevelType, int> shares[] = {
        {QZVLevelType::eButterfly, 100}, {QZVLevelType::eLimitTime, 50}, {QZVLevelType::eLimitStep, 50}};
    for (const auto& [type, share] : shares) {
        // Allows five either way, so 95 to 105 butterflies and 45 to 55 of each limited kind.
        EXPECT_THAT(std::ranges::count(levels, type, &AnswerData::LevelType), AllOf(Ge(share - 5), Le(share + 5)));
        const auto first = std::ranges::find(levels, type, &AnswerData::LevelType);
        EXPECT_LE(first->Id, 30);
        // With normal levels on both sides, a player meets the new kind by itself.
        EXPECT_EQ(std::prev(first)->LevelType, QZVLevelType::eNormal);
        EXPECT_EQ(std::next(first)->LevelType, QZVLevelType::eNormal);
    }
    // Counts the levels without a reward word, which leaves 180 to 220 that have one.
    EXPECT_THAT(std::ranges::count(levels, "", &AnswerData::RewardWord), AllOf(Ge(780), Le(820)));
}

TEST_F(ShippedLevels, GrowEachButterflyLevelFromTheOneBefore) {
    ForEachLevel([&](const AnswerData& level) {
        if (!level.IsButterfly()) return;
        const AnswerData& before = model.GetLevel(level.PreLevel);
        EXPECT_FALSE(before.IsButterfly());
        // The level after the butterfly is in the same chapter as the one it grew from, so a
        // butterfly never closes a chapter.
        EXPECT_EQ(before.Category, model.getLevelCategory(level.Id + 1));
        EXPECT_EQ(level.Word.size(), before.Word.size() + 1);
        // Together with the length above, this means that exactly one letter was added.
        EXPECT_TRUE(std::ranges::includes(LettersOf(level.Word), LettersOf(before.Word)));
        EXPECT_THAT(level.AnswerList, testing::IsSupersetOf(before.AnswerList));
        EXPECT_GT(level.AnswerList.size(), before.AnswerList.size());
        // The reward must be a word that the new letter brought in.
        EXPECT_THAT(before.AnswerList, Not(Contains(level.RewardWord)));
    });
}

TEST_F(ShippedLevels, GiveFairBudgets) {
    ForEachLevel([](const AnswerData& level) {
        // A signed size, as it is compared with signed budgets.
        const auto answers = std::ssize(level.AnswerList);
        if (level.LevelType == QZVLevelType::eLimitStep) {
            // Room for a wrong try before every answer, and for a bad start.
            EXPECT_GT(level.AddStep, 0);
            // What a right answer gives back covers one wrong try, and the starting budget below
            // covers five.
            EXPECT_GE(level.AddStep, level.SubStep);
            EXPECT_GE(level.LimitStep, 5 * level.SubStep);
        } else if (level.LevelType == QZVLevelType::eLimitTime) {
            // Five answers, for example, need a limit of at least 60.
            EXPECT_GE(level.LimitTime, 12 * answers);
            EXPECT_NE(level.ShowLevelId % 10, 6) << "a challenge invitation would run down the clock";
        }
    });
}

TEST_F(ShippedLevels, SuitTheTutorialTheDressesAndTheDebugBoard) {
    const std::string first = LettersOf(levels.front().Word);
    // In sorted letters equal ones stand side by side, so finding no such pair means that all
    // differ.
    EXPECT_EQ(std::ranges::adjacent_find(first), first.end()) << "the tutorial cannot show a doubled letter";
    // Pairs of a level id and the number of tiles expected there, one for each length from three
    // to seven.
    for (const auto& [id, tiles] : {std::pair{3, 3u}, {16, 4u}, {47, 5u}, {334, 6u}, {366, 7u}}) {
        EXPECT_EQ(model.GetLevel(id).Word.size(), tiles) << id;
    }

    std::set<int> dressLevels;
    for (const ConfigRow& row : Config().Rows("DressCfg")) {
        if (row.Enum<DressUnlockType>("UnlockType") != DressUnlockType::eLevel) continue;
        // The condition is text that holds a level id. Unlocks at 0 are dropped below, since ids
        // start at 1.
        dressLevels.insert(ParseInt(row.Str("UnlockCondition")));
    }
    dressLevels.erase(0);
    // Moving on to the next level can pass over a butterfly, so a level that must be reached, such
    // as one that unlocks a dress, cannot be one.
    std::set<int> unskippable{8, 20, 368};
    unskippable.insert(dressLevels.begin(), dressLevels.end());
    for (const int id : unskippable) EXPECT_FALSE(model.GetLevel(id).IsButterfly()) << id;
    // After a chapter's last level Next goes to the chapter list, and the dress would be announced a level late.
    for (const int id : dressLevels) EXPECT_FALSE(model.IsChapterEnd(id)) << "a dress at a chapter's end: " << id;
}

// A middling player who never pays: a dozen levels a day, a hint every third level, one bonus word a level, a single
// butterfly a level and every other budget met. Quests, drops, videos and side modes are left out, as the margin.
TEST_F(ShippedLevels, NeverLeaveAThriftyPlayerWithoutAHint) {
    constexpr int kLevelsPerDay = 12;
    const std::vector<ConfigRow> signIns = Config().Rows("SignCfg");
    // Starts from what a new player owns.
    int diamonds = QZVPlayerData::Inst().ReadDiamond();
    std::size_t days = 0;
    int jarWords = 0;
    int budgets = 0;
    ForEachLevel([&](const AnswerData& level) {
        // Levels 1, 13, 25 and so on begin a day. The sign-in rewards start over when their list
        // is used up.
        if (level.Id % kLevelsPerDay == 1) diamonds += signIns[days++ % signIns.size()].Int("diamond");
        // The hint is paid before the level's own rewards are added, so the check sees the balance
        // at its lowest.
        if (level.Id % 3 == 0) diamonds -= model.mHintDiamond;
        EXPECT_GE(diamonds, 0);

        // A reward word pays one diamond a letter.
        diamonds += static_cast<int>(level.RewardWord.size());
        // The counter moves only on levels that have bonus words, and a payment comes with each
        // full jar.
        if (!BonusWords(level).empty() && ++jarWords % model.mExtraWordRewardCount == 0) {
            diamonds += model.mExtraWordDiamond;
        }
        if (level.IsButterfly()) diamonds += level.SpecialBonus + level.SpecialDiamond;
        // Counts limited levels only and pays for the second, fourth and so on, which stands for
        // meeting half of them.
        if ((level.LimitStep > 0 || level.LimitTime > 0) && ++budgets % 2 == 0) diamonds += level.StepBonus;
        if (level.Id == model.GetCategoryMaxLevel(level.Category)) diamonds += model.mChapterFinishDiamond;
    });
    // Nor should hints become so cheap that diamonds mean nothing.
    EXPECT_LT(diamonds, 150 * model.mHintDiamond);
}

TEST_F(ShippedLevels, HaveADropBandForAnyNumberOfHints) {
    // The huge count checks that the last band has no upper end that a keen player could pass.
    for (const int hints : {1, 2, 3, 5, 8, 13, 1000000}) EXPECT_NE(model.GetHintDropData(hints), nullptr) << hints;
}

}  // namespace
}  // namespace lune
