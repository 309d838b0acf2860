/*
 * Follows a level from SetLevel through play to QuitLevel or EndLevel, checking the saved
 * progress, the answer order, the play time and the timed triggers. The status object gathers
 * words while the manager opens and leaves levels; tests then read the store's text or enter the
 * level again.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "levels/play/game_time_model.h"
#include "levels/play/last_play_level_status.h"
#include "levels/play/level_manager.h"
#include "support/level_test.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelInPlay : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // One digit stands for each level, ten in all. Levels 2 and 3 are the ones whose digit is
        // not 1.
        LoadLevels("1421111111");
    }

    void TraceWrongWords(int count) {
        for (int i = 0; i < count; ++i) status.fillWrongWord();
    }

    QZVLevelManager& manager = QZVLevelManager::Inst();
    LastPlayLevelStatus& status = LastPlayLevelStatus::Inst();
};

TEST_F(LevelInPlay, ResumesWhereItWasLeft) {
    manager.SetLevel(2);
    EXPECT_TRUE(status.mIsFirstPlay);
    TraceWrongWords(2);
    status.fillRightWord("TEA");
    status.fillRightWord("ATE");
    TraceWrongWords(300);
    status.fillRightExtraWord(26);
    status.fillRightExtraWord(25);
    status.updateParam(7);
    manager.QuitLevel();
    EXPECT_EQ(Store().getStrDataByKey("LAST_PLAY_LEVEL_STATUS"), "2,7,TEA|ATE");
    // After the level id come the two wrong words before TEA and the none between TEA and ATE. The
    // run of 300 does not show in this list.
    EXPECT_EQ(Store().getStrDataByKey("LAST_FILL_WRONG_INFO"), "2,2|0|0");

    manager.SetLevel(1);
    EXPECT_THAT(status.mAnswerList, IsEmpty());
    manager.SetLevel(2);
    EXPECT_FALSE(status.mIsFirstPlay);
    EXPECT_THAT(status.mAnswerList, ElementsAre("TEA", "ATE"));
    EXPECT_EQ(status.mParam, 7);
    // Each extra word is a letter, with a to z for 0 to 25 and A for 26, then the wrong words
    // before it in two hex digits: 300 is held at FF, and 00 means none in between.
    EXPECT_EQ(status.getExtraWordOrder(), "AFFz00");
}

TEST_F(LevelInPlay, RemembersAButterflyLevelBesideAnotherButReportsOnlyTheLastOneLeft) {
    for (const int id : {2, 3}) {
        manager.SetLevel(id);
        status.fillRightWord("EAT");
        status.fillRightExtraWord(id);
        manager.QuitLevel();
    }
    manager.SetLevel(2);
    EXPECT_THAT(status.mAnswerList, ElementsAre("EAT"));
    status.fillRightExtraWord(0);
    EXPECT_EQ(status.getExtraWordOrder(), "");
    manager.QuitLevel();
    // Leaving the revisited level 2 must not replace the record of level 3.
    EXPECT_EQ(Store().getStrDataByKey("LAST_FILL_EXTRA_WORD_INFO"), "3,d");
    EXPECT_EQ(Store().getStrDataByKey("LAST_SPECIAL_LEVEL_STATUS"), "3,0,EAT");
}

TEST_F(LevelInPlay, ReplayingAFinishedLevelLeavesTheRecordAlone) {
    levels.SaveFinishLevel(1);
    manager.SetLevel(2);
    // A negative parameter is stored as 0, hence the "2,0," below.
    status.updateParam(-3);
    manager.QuitLevel();

    manager.SetLevel(1);
    EXPECT_FALSE(status.needRecoveryByLastPlay(1));
    status.fillRightWord("TEA");
    status.updateParam(5);
    manager.QuitLevel();
    EXPECT_EQ(Store().getStrDataByKey("LAST_PLAY_LEVEL_STATUS"), "2,0,");
    EXPECT_EQ(Store().getStrDataByKey("LAST_FILL_WRONG_INFO"), "2");
}

TEST_F(LevelInPlay, RecordsTheOrderOfAnswersAndTheWrongWordsBeforeThem) {
    manager.SetLevel(1);
    manager.OnAnswerRight("ATE");
    manager.OnAnswerWrong();
    manager.OnAnswerRight("TEA");
    EXPECT_THAT(manager.GetReportOrderDic().at("TEA"), testing::FieldsAre(2, 2, 1));
    // A word not yet answered is listed too, with -1 in each field, so at() finds it.
    EXPECT_THAT(manager.GetReportOrderDic().at("EAT"), testing::FieldsAre(-1, -1, -1));
}

TEST_F(LevelInPlay, TimeOutOfFocusIsNotPlayTime) {
    // Being static, it can be read by a lambda without a capture and outlives this test.
    static double now = 100;
    RealClock::Replace([] { return now; });
    manager.SetLevel(1);
    now += 5;
    manager.PausePlayTime();
    now += 600;
    manager.ResumePlayTime();
    now += 2.5;
    manager.EndLevel();
    now += 50;
    manager.EndLevel();
    // 5 and 2.5 seconds count, the 600 while paused and the 50 after the first EndLevel do not;
    // 7.5 is reported as 7.
    EXPECT_EQ(manager.getPlayTime(), 7);
}

TEST_F(LevelInPlay, CameraActionPlaysEveryFourthLevelAndAtAChaptersEnd) {
    std::string played;
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3}) {
        manager.SetLevel(id);
        manager.AddPassCountForTest();
        played += manager.CanShowCameraAction() ? 'X' : '.';
    }
    // The marks fall on levels 3 and 7, then on 10, the last one loaded, and on 3 again in the
    // second round.
    EXPECT_EQ(played, "..X...X..X..X");
}

TEST_F(LevelInPlay, TriggersFireOnceAndOnlyKeptOnesComeBack) {
    QZVGameTimeModel& time = QZVGameTimeModel::Inst();
    std::string fired;
    const auto note = [&](char name) {
        // The name is captured by copy, since the parameter is gone when the trigger fires.
        return [&fired, name](const ArgList&) {
            fired += name;
            return false;
        };
    };
    time.RegisterLevelEvent(60, true, note('k'));
    time.RegisterLevelEvent(90, false, note('o'));
    time.Register(200, true, note('d'));
    for (int visit = 0; visit < 2; ++visit) {
        manager.SetLevel(1);
        for (int i = 0; i < 4; ++i) {
            time.addGameTime(30);
            time.addLevelGameTime(30);
        }
    }
    // Each visit adds 120 to both times, but level time starts over. So k fires at 60 in both
    // visits and o at 90 in the first only, while d waits for a game time of 200, passed at 210 in
    // the second visit.
    EXPECT_EQ(fired, "kokd");

    time.resetData();
    time.addGameTime(200);
    EXPECT_EQ(fired, "kokdd");
}

}  // namespace
}  // namespace lune
