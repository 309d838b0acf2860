/*
 * Plays real levels in a session and checks how the dish turns pointer moves, shuffles, bought
 * hints and guide steps into letters, dots and saved data. The fixture's constructor brings up the
 * level; tests then send input through the session and read the outcome from the level's logic
 * object. A step or a settle stands between a move and the reading of the answer. The last test
 * calls MatchLetters alone, without a session.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "engine/animation/polyline.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_base.h"
#include "levels/logic/shuffles.h"
#include "levels/screen/ui_level.h"
#include "platform/host/host.h"
#include "play/nodes.h"
#include "play/session.h"
#include "services/abtest/ab_test_model.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_model.h"

namespace lune {
namespace {

/// The real game in level 366, whose dish has seven tiles, two Es and two Hs.
class Dish : public testing::Test {
protected:
    // The constructor sets the level before this one as finished, and the shuffle test reopens
    // this one by number, so the three have to change together.
    static constexpr int kLevel = 366;

    Dish() {
        // The stored order fixes which letter each tile index has: 0 is E, 1 W, 2 T, 3 R, 4 E, 5
        // and 6 H. The answers expected below rest on it.
        game.Play("include levels/schooled.inc\n set FINISH_LEVEL 365\n set ALPHABET_ORDER_WHETHER EWTREHH");
        game.Play("start\n include levels/play.inc\n wait 2");
    }

    // Looks the board up on each call, because the shuffle test closes the level and opens it
    // again.
    static QZVLevelBase& Logic() { return *Boards().GetUI<QZVUILevel>()->Logic(); }
    static Vec2 PointOf(int tile) { return play::ScreenPointOf(*At(Logic().DishTiles(), tile)); }

    static std::vector<Vec3> TilePlaces() {
        std::vector<Vec3> places;
        for (const Ref<Node>& tile : Logic().DishTiles()) places.push_back(tile->LocalPosition());
        return places;
    }

    /// The letters that the player sees at those places.
    static std::string LettersAt(const std::vector<Vec3>& places) {
        std::string letters;
        // Goes by place and not by tile, so the letters come out in the order of the places,
        // whichever tile now rests there. A place without a tile adds nothing and leaves the text
        // short.
        for (const Vec3& place : places) {
            for (const Ref<Node>& tile : Logic().DishTiles()) {
                if (glm::distance(tile->LocalPosition(), place) < 1)
                    letters += tile->Get<Sprite>()->SpriteName().back();
            }
        }
        return letters;
    }

    std::string MoveTo(Vec2 point) {
        game.Game().Move(point);
        game.Step();
        return Logic().GetPlayerAnswer();
    }

    play::Session game;
};

TEST_F(Dish, FollowsTheFingerWithinTheFrame) {
    game.Game().Press(PointOf(2));
    game.Settle();
    EXPECT_EQ(MoveTo(PointOf(4)), "TE");
    EXPECT_EQ(MoveTo(PointOf(1)), "TEW");
    EXPECT_EQ(MoveTo(PointOf(2)), "TEW") << "an earlier tile changes nothing";
    EXPECT_EQ(MoveTo(PointOf(4)), "TE") << "the tile before the last takes the last one back";

    // This point lies off the tiles: the answer stays TE, and only the loose end of the line goes
    // with the pointer.
    MoveTo({20, 700});
    const auto line = play::RequireNode("Level/LineCanvas/WordLine")->Get<Polyline>();
    EXPECT_LT(glm::distance(line->Points().back(), Input::PointerWorldPosition()), 1e-4f);

    // Passing a tile, reaching the last and letting go, all between two frames.
    game.Game().Move(PointOf(5));
    // The answer grows from TE by the H of tile 5 and the R of tile 3. Looking at the pointer only
    // once a frame would miss tile 5.
    game.Game().Release(PointOf(3));
    game.Settle();
    EXPECT_EQ(Logic().GetPlayerAnswer(), "TEHR");

    // Let go away from the tiles, the line fades where the finger left it.
    game.Play("wait 1");
    game.Game().Press(PointOf(2));
    game.Settle();
    MoveTo(PointOf(4));
    MoveTo({20, 700});
    game.Game().Release({20, 700});
    game.Settle();
    EXPECT_EQ(Logic().GetPlayerAnswer(), "TE");
    EXPECT_LT(glm::distance(line->Points().back(), Input::PointerWorldPosition()), 1e-4f);
}

TEST_F(Dish, EveryShuffleShowsTheOrderThatItStoresAndSurvivesLeaving) {
    const std::vector<Vec3> homes = TilePlaces();
    for (int group = 0; group < QZVABTestModel::kShuffle.groupCount; ++group) {
        SCOPED_TRACE(group);
        // Storing the group selects the shuffle, so the loop runs through each of them.
        Store().setIntDataByKey(QZVABTestModel::kShuffle.key, group);
        ASSERT_TRUE(Logic().Shuffle(kLevel));
        EXPECT_FALSE(Boards().IsUIInputEnabled());
        game.Play("await Level");
        // Compares what is seen with what is saved, which catches a shuffle that moves tiles
        // without storing their order, or the reverse.
        EXPECT_EQ(LettersAt(homes), game.Query("get ALPHABET_ORDER_WHETHER"));
        game.Play("trace HER");
        EXPECT_FALSE(Logic().Shuffle(kLevel)) << "the line is still fading";
        game.Play("wait 1");

        ASSERT_TRUE(Logic().Shuffle(kLevel));
        // Closing 0.15 seconds into the shuffle catches the tiles on their way. Input must come
        // back at once, and the reopened dish must have its tiles exactly on their home places.
        game.Play("wait 0.15\n close Level");
        EXPECT_TRUE(Boards().IsUIInputEnabled());
        game.Play("open Level 366\n wait 2");
        EXPECT_EQ(TilePlaces(), homes);
    }
}

TEST_F(Dish, AWonDropIsKeptWhenItsFlightIsCutShort) {
    QZVPlayerData& wallet = QZVPlayerData::Inst();
    wallet.IncDiamond(10000);
    int balance = 0;
    do {
        // The balance is what remains once the hint is paid. With 10000 diamonds and a price of,
        // say, 50 it is 9950: a wallet of 9950 means no drop and another turn, while 9957 means a
        // drop of 7 and ends the loop.
        balance = wallet.mDiamond - QZVLevelModel::Inst().mHintDiamond;
        ASSERT_EQ(Logic().ShowTips(), QZVLevelBase::kHintBought);
    } while (wallet.mDiamond == balance);
    // The level closes while the drop is still flying, so the saved diamonds exceed the balance
    // only if the drop does not depend on the flight's end.
    game.Play("wait 0.3\n close Level");
    EXPECT_GT(ParseInt(game.Query("get PlayerDiamond")), balance);
}

TEST(GuidedPath, ALetterTracedTwiceInARowNeedsNoDots) {
    // Level 395 begins with EEL and FEE, on a dish whose Es lie on tiles 1 and 4.
    play::Session game;
    game.Play("include levels/schooled.inc\n set FINISH_LEVEL 394\n set ALPHABET_ORDER_REFLECT REFLECT");
    game.Play("start\n include levels/play.inc\n wait 2");
    QZVUILevel& level = *Boards().GetUI<QZVUILevel>();
    const Ref<Node> dots = play::RequireNode("Level/Bg/Dish/LinePoint");
    const auto dotCount = [&] {
        int count = 0;
        for (const Ref<Node>& dot : dots->Children()) {
            // Children that are switched off are not part of the path. The finite check below
            // guards against dividing by a length of zero, which a path from a tile to itself
            // would have.
            if (!dot->IsActiveSelf()) continue;
            ++count;
            const float stretch = dot->LocalScale().x;
            EXPECT_TRUE(std::isfinite(dot->LocalPosition().x) && stretch > 0 && stretch <= 1) << stretch;
        }
        return count;
    };

    level.OnStartGuide(GuideId::eFirstLevel);
    for (int step : {0, 1}) {
        SCOPED_TRACE(step);
        level.OnNextStep(step);
        EXPECT_GT(dotCount(), 0);
        game.Play("wait 2.5");
        EXPECT_TRUE(play::RequireNode("Level/Bg/Dish/Hand")->IsActive());
    }
    level.OnGuideFinish();
    EXPECT_EQ(dotCount(), 0);
}

// Entry i of the result is the index in the order that letter i takes. For EWTREHH in HEWTHER, the
// first E takes 1 and the second 5, as 1 is used by then; the two Hs take 0 and 4.
TEST(MatchLetters, EachLetterTakesTheFirstFreePlaceOfItsKind) {
    // Trading tiles, and finding the letter that a butterfly level adds: a letter with no free place left is -1.
    const struct {
        const char* letters;
        const char* order;
        std::vector<int> places;
    } cases[] = {
        {"EWTREHH", "HEWTHER", {1, 2, 3, 6, 5, 0, 4}},
        {"AAB", "BAA", {1, 2, 0}},
        {"CART", "CAT", {0, 1, -1, 2}},
        {"TEAT", "TEA", {0, 1, 2, -1}},
    };
    for (const auto& [letters, order, places] : cases) EXPECT_EQ(MatchLetters(letters, order), places) << letters;
}

}  // namespace
}  // namespace lune
