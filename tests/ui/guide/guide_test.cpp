/*
 * Runs the guides through their manager and checks when each starts, which steps it takes and what
 * the board it points at hears. A test raises a game event, which may start a guide, and
 * `RunGuide` then plays the overlay's part by calling `NextStep` once and `StepFinished` for each
 * step. Finished guides are remembered, so the order of the calls within a test matters. Some
 * tests replace the guide list with `UseConfig` and must call `LoadConfig` afterwards for it to
 * count.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <set>

#include "core/config/game_config_helper.h"
#include "core/event.h"
#include "core/timer.h"
#include "economy/dress/dress_data.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "modes/little_game_model.h"
#include "services/abtest/ab_test_model.h"
#include "support/board_stand_in.h"
#include "support/model_test.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/i_guide.h"

namespace lune {
namespace {

using testing::HasSubstr;

/// Writes down what the manager tells it.
class TargetBoard : public QZVUI, public QZVIGuide {
public:
    void OnStartGuide(int guideId) override { heard += fmt::format("start{} ", guideId); }
    void OnNextStep(int stepId) override { heard += fmt::format("next{} ", stepId); }
    void OnStepFinish(int stepId) override { heard += fmt::format("done{} ", stepId); }
    void OnGuideFinish() override { heard += "end "; }

    std::string heard;
};

/// The shipped guides on the shipped levels. No frame runs, so no board loads and the test stands in for the overlay.
class GuideTest : public ModelTest {
protected:
    GuideTest() { Start<LevelConfigHelper, QZVGuideModel, QZVGuideManager, QZVLevelModel>(); }

    /// Runs the guide that has started to its end. Returns its id, or 0 when none had.
    int RunGuide() {
        // `NextStep` begins step 0, and each `StepFinished` ends a step and begins the next. The
        // guide must therefore be running before each of the calls and over after the last: two
        // steps take one `NextStep` and two `StepFinished`. The manager keeps `mGuideId` after the
        // end, so it can still be returned.
        if (!manager.mIsGuide) return 0;
        manager.NextStep();
        for (std::size_t step = 0; step < model.GetGuideData(manager.mGuideId).StepList.size(); ++step) {
            EXPECT_TRUE(manager.mIsGuide);
            manager.StepFinished();
        }
        EXPECT_FALSE(manager.mIsGuide);
        return manager.mGuideId;
    }

    int Enter(int levelId) {
        // A guide may hang on entering the level or on the end of the level's special animation,
        // so both events are raised. The delay of 0 starts an entering guide without waiting for a
        // timer.
        QZVEvent::EnterLevelEvent.Raise(levelId, 0);
        QZVEvent::SpecialLevelAniFinishEvent.Raise(levelId);
        return RunGuide();
    }

    // These references are bound before the constructor's body calls `Start`, so `Inst()` has to
    // give the same objects before and after it.
    QZVGuideManager& manager = QZVGuideManager::Inst();
    QZVGuideModel& model = QZVGuideModel::Inst();
    QZVLevelModel& levels = QZVLevelModel::Inst();
};

TEST_F(GuideTest, ANewPlayerMeetsEveryLevelGuideOnce) {
    Start<QZVABTestModel, QZVLittleGameModel>();
    std::map<int, int> levelOfGuide;
    std::set<int> guideLevels;
    for (int levelId = 1; levelId <= 60; ++levelId) {
        if (const int guide = Enter(levelId)) {
            // `emplace` refuses an id that is already there, so a guide that comes at a second
            // level fails here.
            EXPECT_TRUE(levelOfGuide.emplace(guide, levelId).second) << guide;
            // Two guides never share a level, nor does a guide share one with a challenge invitation.
            EXPECT_TRUE(guideLevels.insert(levelId).second) << levelId;
            EXPECT_EQ(QZVLittleGameModel::Inst().TryGetChallengeGame(levelId), ModeType::eNone) << levelId;
        }
        // Opens the levels one by one, as a player who moves forward would.
        levels.unlockLevel(levelId + 1);
    }
    EXPECT_THAT(levelOfGuide, testing::ElementsAre(testing::Key(1), testing::Key(2), testing::Key(4), testing::Key(5),
                                                   testing::Key(6), testing::Key(7)));
    EXPECT_EQ(levelOfGuide[GuideId::eFirstLevel], 1);
    // Reads the guides afresh, so the finished ones have to be known from what was saved. The
    // extra word guide is left because entering levels does not trigger it.
    model.LoadConfig();
    EXPECT_THAT(model.GetUnfinishedGuide(), testing::ElementsAre(GuideId::eExtraWord));
}

TEST_F(GuideTest, EveryStepPointsAtTheLevelAndNoGuideWaitsForAFirstWordsGuide) {
    int dressLevel = std::numeric_limits<int>::max();
    for (const ConfigRow& row : Config().Rows("DressCfg")) {
        const int level = ParseInt(row.Str("UnlockCondition"));
        // Finds the lowest level that unlocks a dress. Rows with another kind of condition, or
        // with level 0, do not count.
        if (row.Enum<DressUnlockType>("UnlockType") == DressUnlockType::eLevel && level > 0) {
            dressLevel = std::min(dressLevel, level);
        }
    }
    for (const int id : {1, 2, 3, 4, 5, 6, 7}) {
        const GuideData& guide = model.GetGuideData(id);
        for (const StepData& step : guide.StepList) EXPECT_EQ(step.TragetUI, "Level") << id;
        // The first words' guide counts as finished only through its level, and may come again until then.
        if (guide.PreId > 0) {
            EXPECT_NE(model.GetGuideData(guide.PreId).TriggerType, GuideTriggerType::eEnterLevel);
        }
    }
    const GuideData& dress = model.GetGuideData(GuideId::eDress);
    // If the first dress came with level 8, for instance, the guide would have to name level 9.
    EXPECT_EQ(ParseInt(dress.TriggerArgs), dressLevel + 1) << "the dress guide comes right after the first dress";
    ASSERT_EQ(dress.StepList.size(), 1U);
    EXPECT_EQ(dress.StepList[0].Hollows, "Right/DressBtn");
    EXPECT_TRUE(dress.StepList[0].BtnText.empty());
    EXPECT_EQ(model.GetGuideData(GuideId::eTip).StepList.back().Hollows, "Right/TipsBtn");
    EXPECT_GE(model.GetGuideData(GuideId::eExtraWord).StepList.size(), 2U);
    for (const int id : {2, 3, 4, 5, 6}) {
        for (const StepData& step : model.GetGuideData(id).StepList) EXPECT_FALSE(step.BtnText.empty()) << id;
    }
    for (const StepData& step : model.GetGuideData(GuideId::eFirstLevel).StepList) EXPECT_TRUE(step.BtnText.empty());
}

TEST_F(GuideTest, TheFirstGuideNamesEachAnswerInTurn) {
    const std::vector<StepData>& steps = model.GetGuideData(GuideId::eFirstLevel).StepList;
    const std::vector<std::string>& answers = levels.GetLevel(1).AnswerList;
    // Equal sizes keep the index below valid for both lists, so a mismatch has to end the test
    // here.
    ASSERT_EQ(steps.size(), answers.size());
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_THAT(steps[i].GuideText, HasSubstr(answers[i]));
}

TEST_F(GuideTest, AGuideWaitsForTheOneBeforeItAndSkipsAFinishedLevel) {
    // Guide 9 is listed before guide 8 but names it as its predecessor, so the first visit to
    // level 2 gives 8, the second 9 and the third nothing. Guide 10 never comes, because its level
    // is already finished.
    UseConfig(R"({"GuideCfg": [{"Id": 9, "PreId": 8, "TriggerType": 4, "TriggerArgs": "2"},
                               {"Id": 8, "TriggerType": 4, "TriggerArgs": "2"},
                               {"Id": 10, "TriggerType": 4, "TriggerArgs": "1"}]})");
    model.LoadConfig();
    levels.SaveFinishLevel(1);
    EXPECT_EQ(Enter(1), 0);
    EXPECT_EQ(Enter(2), 8);
    EXPECT_EQ(Enter(2), 9);
    EXPECT_EQ(Enter(2), 0);
}

TEST_F(GuideTest, ADelayedGuideStartsOnlyWhileItsLevelIsStillOpen) {
    const Ref<TargetBoard> board = StandInBoard<TargetBoard>("Level");
    const auto guideAfterDelay = [&](bool boardOpen, int levelInPlay) {
        // The guide is due after 0.05 seconds. No frame runs, so the clock is moved on by 0.1 and
        // the timer is called by hand to fire what is due.
        QZVEvent::EnterLevelEvent.Raise(1, 0.05f);
        board->Owner().SetActive(boardOpen);
        QZVLevelManager::Inst().mCurrentLevelId = levelInPlay;
        Time::Advance(0.1f);
        QZVTimer::Inst().OnActivate();
        return RunGuide();
    };
    // The two refused starts must leave the guide unfinished, or the third call could not start
    // it. The trail below holds that third run alone.
    EXPECT_EQ(guideAfterDelay(false, 1), 0);
    EXPECT_EQ(guideAfterDelay(true, 2), 0);
    EXPECT_EQ(guideAfterDelay(true, 1), GuideId::eFirstLevel);
    EXPECT_EQ(board->heard, "start1 next0 done0 next1 done1 end ");
}

TEST_F(GuideTest, AnAbandonedGuideReleasesItsBoardAndComesAgain) {
    const Ref<TargetBoard> board = StandInBoard<TargetBoard>("Level");
    manager.StartGuide(GuideId::eTip);
    manager.NextStep();
    manager.AbandonGuide();
    // A step that finishes after the guide was abandoned changes nothing: the board hears the end
    // but no "done0".
    manager.StepFinished();
    EXPECT_EQ(board->heard, "start2 next0 end ");
    // The overlay is still loading, as no frame has run. With this flag cleared it does not open
    // once the load is over.
    EXPECT_FALSE(Boards().GetUIState("Guide")->mOpenWhenFinish);

    // Abandoning did not count as finishing, so the guide comes again at its own level and is
    // saved as finished after this full run.
    EXPECT_EQ(Enter(3), GuideId::eTip);
    EXPECT_EQ(Saved("GUIDE_FINISH_2"), "1");
}

TEST_F(GuideTest, ABoardHearsOnlyOfTheStepsThatNameIt) {
    // Rows with the same id are the steps of one guide, so guide 20 has three steps and guide 21
    // has two.
    UseConfig(R"({"GuideCfg": [{"Id": 20, "TriggerType": 2, "UI": "Level"}, {"Id": 20, "TriggerType": 2, "UI": "Level"},
                               {"Id": 20, "TriggerType": 2},
                               {"Id": 21, "TriggerType": 2}, {"Id": 21, "TriggerType": 2, "UI": "Level"}]})");
    model.LoadConfig();
    const Ref<TargetBoard> board = StandInBoard<TargetBoard>("Level");
    // A last step that names no board tells none of the end; a first one that names none starts no board.
    for (const auto& [guide, heard] : {std::pair{20, "start20 next0 done0 next1 done1 "}, {21, "next1 done1 end "}}) {
        board->heard.clear();
        // Both guides wait for the same trigger. The first round finishes 20, which leaves 21 for
        // the second.
        EXPECT_TRUE(manager.TryStartGuide(GuideTriggerType::eExtraWord));
        EXPECT_EQ(RunGuide(), guide);
        EXPECT_EQ(board->heard, heard);
    }
}

TEST_F(GuideTest, OnlyTheFirstExtraWordFreezesTheDish) {
    // The braces turn the enumerator into an `int`, since both elements of the list must have one
    // type.
    for (const int guide : {int{GuideId::eExtraWord}, 0}) {
        QZVEvent::ExtraWordEvent.Raise("ETA");
        EXPECT_EQ(RunGuide(), guide);
    }
    // The board is not loaded, so calls to it wait in this list. A single entry shows that the
    // second extra word asked for nothing.
    EXPECT_THAT(Boards().GetUIState("Level")->mCallbackList, testing::ElementsAre("ChangeState"));
}

}  // namespace
}  // namespace lune
