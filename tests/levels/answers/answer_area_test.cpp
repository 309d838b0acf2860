/*
 * Plays the real game up to a level with three known answers and checks its answer area: the order
 * of hints, the filling of a solved row and the food display. Hints and fills are asked of the
 * area directly, while solving a word and letting time pass go through the session's script. The
 * results are read from the nodes of the open level board, so the script must have reached the
 * level before anything is looked up.
 */
#include "levels/answers/answer_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event.h"
#include "engine/base/text.h"
#include "engine/widgets/sprite.h"
#include "levels/answers/answer.h"
#include "levels/answers/letter.h"
#include "levels/screen/ui_level.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

/// The real game in level 22, whose answers are SET, SIT and SITE, in that order.
class AnswerArea : public testing::Test {
protected:
    void SetUp() override {
        mGame.Play("include levels/schooled.inc\n set FINISH_LEVEL 21\n start\n include levels/play.inc\n wait 2");
        mArea = Part<QZVAnswerAreaNormal>("AnswerArea");
    }

    template <class T = Node>
    static Ref<T> Part(const std::string& path) {
        return Boards().GetUI<QZVUILevel>()->Owner().Require<T>(path);
    }
    Ref<Sprite> Cell(const std::string& word, int index, const std::string& part) const {
        return mArea->GetAnswer(word)->GetLetter(index)->Owner().Require<Sprite>(part);
    }

    /// The letter that the next hint reveals, as "WORD:index", or "-" when none is left.
    std::string Hint() {
        if (!mArea->ShowTips(false)) return "-";
        // The area keeps the letter it revealed last, so this must be read after the hint is
        // shown.
        return fmt::format("{}:{}", mArea->mCurHintWord.Word, mArea->mCurHintWord.Index);
    }

    play::Session mGame;
    Ref<QZVAnswerArea> mArea;
};

TEST_F(AnswerArea, HintsTakeTurnsFromTheLastWordAndStepOverPickedLetters) {
    int hidden = 0;
    QZVEvent::HidePickButton.Add([&] { ++hidden; });

    std::vector<std::string> revealed;
    // The turns go SITE, SET, SIT and round again, each revealing the word's first hidden letter.
    for (int i = 0; i < 4; ++i) revealed.push_back(Hint());
    // A letter picked by the player is also recorded as the current hint. It does not use up a
    // turn, and SITE later goes from 1 straight to 3.
    mArea->ShowHintPick("SITE,2");
    revealed.push_back(fmt::format("{}:{}", mArea->mCurHintWord.Word, mArea->mCurHintWord.Index));
    while (revealed.size() < 11) revealed.push_back(Hint());

    // The words have 3 + 3 + 4 = 10 letters, so the eleventh request finds nothing.
    EXPECT_EQ(Join(revealed, " "), "SITE:0 SET:0 SIT:0 SITE:1 SITE:2 SET:1 SIT:1 SITE:3 SET:2 SIT:2 -");
    EXPECT_EQ(hidden, 1) << "raised by the hint that used the last hidden letter";
    EXPECT_EQ(Cell("SITE", 2, "Icon")->SpriteName(), "1_T");
    // A hinted letter is shown at half strength until its word is solved.
    EXPECT_FLOAT_EQ(Cell("SITE", 2, "Icon")->Alpha(), 0.5f);
}

TEST_F(AnswerArea, ASolvedWordIsSkippedAndAHintedRowFillsOnTimeToFullAlpha) {
    EXPECT_EQ(Hint(), "SITE:0");
    mGame.Play("trace SET\n wait 1");
    // Without the solved word the turn would have been SET:0.
    EXPECT_EQ(Hint(), "SIT:0") << "SET is solved";
    EXPECT_EQ(Hint(), "SITE:1");

    // Four letters start 0.1 s apart, and each takes 0.4 s to begin settling.
    bool filled = false;
    mArea->SetAnswer("SITE", [&] { filled = true; });
    // The last letter starts at 0.3 s and begins to settle at 0.7 s, which lies between the two
    // checks at 0.65 and 0.8 s.
    mGame.Play("wait 0.65");
    EXPECT_FALSE(filled);
    mGame.Play("wait 0.15");
    EXPECT_TRUE(filled);
    mGame.Play("wait 1");
    // The first two letters were hinted, so they must rise from half to full alpha and lose their
    // frames like the rest.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Cell("SITE", i, "Icon")->Alpha(), 1);
        EXPECT_FLOAT_EQ(Cell("SITE", i, "HintFrame")->Alpha(), 0);
    }
}

TEST_F(AnswerArea, FoodFollowsTheShareOfAnswersFound) {
    struct Case {
        float percent;
        int shown;  ///< The food state shown, from 1; 0 for none.
    };
    // Shares outside 0 to 1 show no food, and neither does 0. The cases run on one area, so each
    // also checks that the state of the case before is switched off.
    const Case cases[] = {{0.5f, 2}, {1, 3}, {0.2f, 1}, {0, 0}, {1.5f, 0}, {-1, 0}};
    for (const Case& it : cases) {
        SCOPED_TRACE(it.percent);
        mArea->UpdateFood(0, it.percent);
        for (const char* child : {"Bg/TibboBoy/Food", "Bg/TibboGirl/Food"}) {
            for (int state = 1; state <= 3; ++state) {
                EXPECT_EQ(Part(fmt::format("{}/State{}", child, state))->IsActiveSelf(), state == it.shown)
                    << child << " " << state;
            }
        }
    }
}

}  // namespace
}  // namespace lune
