/*
 * Checks the level catalogue on small made-up lists, where each digit of the string gives one
 * level's type and 2 marks a butterfly level. The tests put values in the player's store, load or
 * reload the levels, and compare the answers with what was stored. Totals that are missing from
 * the store are rebuilt on loading, so a test of them must fill the store first. Progress, bonus
 * words, hint counts and prices are covered alongside the numbering.
 */
#include "levels/catalogue/level_model.h"

#include <gmock/gmock.h>

#include "core/event.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "engine/base/error.h"
#include "levels/play/level_manager.h"
#include "support/level_test.h"

namespace lune {
namespace {

using testing::ElementsAre;
using LevelModel = LevelTest;

std::vector<int> ShownNumbers(const QZVLevelModel& levels) {
    std::vector<int> shown;
    for (int id = 1; id <= levels.GetTotalLevelCount(); ++id) shown.push_back(levels.GetLevel(id).ShowLevelId);
    return shown;
}

TEST_F(LevelModel, NumbersButterflyLevelsApartAndKeepsTheNumberOfAHardRow) {
    LoadLevels("1111211121", R"({"I": 6, "T": 1, "C": 1, "W": "STEAM", "O": "STEAM", "B": "10,10"})");
    // Levels 5 and 9 are butterflies and count 1 and 2 on their own; the others run from 1 to 8
    // without a gap.
    EXPECT_THAT(ShownNumbers(levels), ElementsAre(1, 2, 3, 4, 1, 5, 6, 7, 2, 8));
    EXPECT_EQ(levels.GetCategoryData(1).MaxAlphabet, 3);
    EXPECT_THAT(levels.GetLevelRely(5)->NextLevelList, ElementsAre(6));

    // The hard row takes the place of level 6, so the longest word grows to five letters while the
    // level's shown number and the chapter's size stay.
    levels.ReplayNormalWithHardData(true);
    EXPECT_EQ(levels.GetLevel(6).ShowLevelId, 5);
    EXPECT_EQ(levels.GetLevel(6).TimeBonus, 10);
    EXPECT_EQ(levels.GetCategoryData(1).MaxAlphabet, 5);
    EXPECT_EQ(levels.GetCategoryLevelCount(1), 10);
}

TEST_F(LevelModel, ReloadStartsTheNumberingAfresh) {
    LoadLevels("1221");
    levels.reloadLevelCfg();
    const std::vector<int> first = ShownNumbers(levels);
    // Counters carried over from the first load would number the first level 3 here.
    levels.reloadLevelCfg();
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(ShownNumbers(levels), first);
}

TEST_F(LevelModel, RefusesIdsOutsideTheCatalogue) {
    LoadLevels("111");
    // Asking for answers outside the list gives null, while the other questions throw. The refused
    // SetLevel must leave no level marked as being played.
    EXPECT_EQ(levels.GetAnswerData(4), nullptr);
    EXPECT_THROW(levels.IsLevelFinished(4), Error);
    EXPECT_THROW(levels.GetCategoryMaxLevel(2), Error);
    EXPECT_THROW(QZVLevelManager::Inst().SetLevel(0), Error);
    EXPECT_FALSE(QZVLevelManager::Inst().mIsPlayingLevel);
}

TEST_F(LevelModel, PlayOpensTheRightLevel) {
    LoadLevels("111211");
    // Level 4 is a butterfly. After finishing 3 the next level is 5, unless 4 was the last one
    // played, which reopens it. Stored numbers beyond the list end at level 6.
    const struct {
        int lastPlayed, finished, opens;
    } cases[] = {{1, 0, 1}, {3, 3, 5}, {4, 3, 4}, {1, 2, 3}, {2, 6, 6}, {40, 5, 6}, {40, 39, 6}, {2, 39, 6}};
    for (const auto& [lastPlayed, finished, opens] : cases) {
        Store().setIntDataByKey("Last_Play_Level", lastPlayed);
        levels.SaveFinishLevel(finished);
        EXPECT_EQ(levels.getFirstEnterLevel(), opens) << "last played " << lastPlayed << ", finished " << finished;
    }
}

TEST_F(LevelModel, UnlockingCountsEachSkippedLevelOnceAndStopsAtTheLast) {
    LoadLevels("11111111121111");
    levels.SaveFinishLevel(3);
    levels.unlockLevel(12);
    EXPECT_EQ(levels.ReadFinishLevel(), 11);
    EXPECT_EQ(QZVLevelManager::Inst().mCurrentLevelId, 11);
    // Levels 4 to 11 are eight levels with 2 points each. The second call starts from the same
    // progress, so the total becomes 11 * 2 for levels 4 to 14, not more.
    EXPECT_EQ(levels.mTotalCookPoint, 8 * 2);
    EXPECT_TRUE(levels.IsLevelFinished(10));

    levels.unlockLevel(5000);
    EXPECT_EQ(levels.ReadFinishLevel(), 14);
    EXPECT_EQ(levels.mTotalCookPoint, 11 * 2);
    // Level 10 is the one butterfly that was skipped, and it brings two.
    EXPECT_EQ(levels.mTotalPassSpecialLevelTimes, 1);
    EXPECT_EQ(levels.mTotalGetGragonflyNum, 2);
}

TEST_F(LevelModel, RebuildsOnlyTheMissingTotals) {
    Store().setIntDataByKey("FINISH_LEVEL", 99);
    Store().setIntDataByKey("finish_special_level_2", 1);
    Store().setStrDataByKey("finish_extra_word_1", "A|B|C|D|E|F");
    Store().setStrDataByKey("finish_extra_word_4", "A|B|C|D|E|F");
    Store().setIntDataByKey("total_pass_special_level_times", 7);
    LoadLevels("12121");
    // The five levels hold three normal ones, all finished, and two butterflies of which only
    // level 2 is, which makes four.
    EXPECT_EQ(Store().getIntDataByKey("total_cook_point"), 4 * 2);
    // A recount would give 1, so the stored 7 shows that an existing total is kept.
    EXPECT_EQ(levels.mTotalPassSpecialLevelTimes, 7);
    EXPECT_EQ(levels.mTotalGetGragonflyNum, 2);
    EXPECT_EQ(levels.mTotalFillCandyJarTimes, 12 / levels.mExtraWordRewardCount);
}

TEST_F(LevelModel, KeepsEachBonusWordOnce) {
    LoadLevels("1");
    // This reference must show words added later, so it is taken before the first one.
    const std::vector<std::string>& found = levels.ReadFinishExtraWord(1);
    EXPECT_TRUE(levels.TryAppendFinishExtraWord(1, "ETA"));
    EXPECT_TRUE(levels.TryAppendFinishExtraWord(1, "TAE"));
    EXPECT_FALSE(levels.TryAppendFinishExtraWord(1, "ETA"));
    EXPECT_THAT(found, ElementsAre("ETA", "TAE"));
    EXPECT_EQ(Store().getStrDataByKey("finish_extra_word_1"), "ETA|TAE");
}

TEST_F(LevelModel, PaysForFullJarsAndLeavesTheAnnouncementToAListeningBoard) {
    LoadLevels("1");
    int announcements = 0;
    int payouts = 0;
    QZVEvent::DiamondChangeEvent.Add([&](int, int) { ++announcements; });
    // Two full jars and one word over.
    levels.SaveTotalFinishExtraWord(2 * levels.mExtraWordRewardCount + 1);

    // Each call pays for one jar. With no listener the first announces the diamonds itself; the
    // second leaves that to the handler added in between; the third finds a single word and pays
    // nothing.
    levels.GetExtraWordRewardDiamond();
    QZVEvent::ReceivedExtraWordReward.Add([&] { ++payouts; });
    levels.GetExtraWordRewardDiamond();
    levels.GetExtraWordRewardDiamond();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(levels.ReadTotalFinishExtraWord(), 1);
    EXPECT_EQ(QZVPlayerData::Inst().mDiamond, 2 * levels.mExtraWordDiamond);
}

TEST_F(LevelModel, ForgetsTheHintsOfAnotherDay) {
    levels.SaveUseHintToday(4);
    EXPECT_EQ(levels.ReadUseHintToday(), 4);
    AdvanceClock(kDay);
    // The count is stored together with its day, and reading it on another day also writes back a
    // zero.
    EXPECT_EQ(levels.ReadUseHintToday(), 0);
    EXPECT_EQ(Store().getStrDataByKey("UseHintCntToday"), "20270302,0");
}

TEST_F(LevelModel, PricesFallWithUseForPayingPlayersAndInsideTheDiscountWindow) {
    LoadLevels("1");
    EXPECT_THAT((std::vector{levels.GetVipHintDiamond(-1), levels.GetVipHintDiamond(1), levels.GetVipHintDiamond(2),
                             levels.GetVipHintDiamond(9)}),
                ElementsAre(30, 24, 21, 15));

    const QZVLevelManager& manager = QZVLevelManager::Inst();
    levels.SaveHintDiscountStartTime(QZVHelper::Time());
    EXPECT_EQ(manager.GetHintDiamond(3).orgPrice, 30);
    EXPECT_EQ(manager.GetHintDiamond(3).discountPrice, 21);
    // The window lowers the price of a hint but not that of a pick.
    EXPECT_EQ(manager.GetPickupDiamond(3).discountPrice, levels.mPickDiamond);
    // The clock stops exactly at the limit, where the full price already applies again.
    AdvanceClock(levels.GetHintDiscountData().mLimitTime * kHour);
    EXPECT_EQ(manager.GetHintDiamond(3).discountPrice, 30);
}

}  // namespace
}  // namespace lune
