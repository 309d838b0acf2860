/*
 * Looks at the level screen as the player meets it: tile spacing, dresses, the children's
 * animations, the camera and the jar's reward. The fixture starts a session and keeps the open
 * board, and Part finds nodes by their path below it. Tests act through events or the screen's
 * controllers, and let session time pass where an animation has to run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/event.h"
#include "economy/dress/dress_model.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture_widget.h"
#include "levels/logic/level_base.h"
#include "levels/screen/camera_controller.h"
#include "levels/screen/level_animation.h"
#include "levels/screen/ui_level.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

class LevelScreen : public testing::Test {
protected:
    void SetUp() override {
        mGame.Play("include levels/schooled.inc\n set FINISH_LEVEL 3\n start\n include levels/play.inc\n wait 2");
        mBoard = Boards().GetUI<QZVUILevel>();
    }

    template <class T = Node>
    Ref<T> Part(std::string_view path) const {
        return mBoard->Owner().Require<T>(path);
    }
    // The id must belong to a dress that the model knows, because the result is dereferenced at
    // once.
    static void Wear(const std::string& dressId) {
        QZVEvent::ChangeDressEvent.Raise(*QZVDressModel::Inst().GetDressData(dressId));
    }

    play::Session mGame;
    Ref<QZVUILevel> mBoard;
};

// Gives the distance from a point to the segment, not to the endless line through it. From (0,0)
// to (10,0), the point (13,4) lies at 1.3 along, which is clamped to 1, so the distance is 5. The
// two ends must differ, or the division is by zero.
float DistanceToMove(Vec2 point, Vec2 from, Vec2 to) {
    const float along = glm::dot(point - from, to - from) / glm::dot(to - from, to - from);
    return glm::distance(point, glm::mix(from, to, std::clamp(along, 0.0f, 1.0f)));
}

TEST_F(LevelScreen, NoStraightMoveBetweenTwoTilesClipsAThird) {
    for (const Ref<Node>& ring : Part("Bg/Dish/Word")->Children()) {
        SCOPED_TRACE(ring->Name());
        // The radius is scaled with its ring, so that it compares with the tiles' positions.
        const float radius = QZVLevelBase::kHitRadius * ring->LocalScale().x;
        std::vector<Vec2> tiles;
        for (const Ref<Node>& tile : ring->Children()) tiles.emplace_back(tile->Position());

        for (const Vec2& from : tiles) {
            for (const Vec2& to : tiles) {
                // Compares addresses and not values, so two tiles on the same spot are still
                // checked, and fail.
                if (&from == &to) continue;
                // More than two radii apart, the hit circles of two tiles cannot overlap.
                EXPECT_GT(glm::distance(from, to), 2 * radius);
                for (const Vec2& other : tiles) {
                    if (&other == &from || &other == &to) continue;
                    EXPECT_GT(DistanceToMove(other, from, to), radius);
                }
            }
        }
    }
}

TEST_F(LevelScreen, ADressChangesTheSceneAtOnce) {
    const auto backdrop = [&] { return Part<TextureWidget>("Bg/Bg")->GetTexture(); };
    const TexturePtr plain = backdrop();
    Wear("1_1_5");
    EXPECT_NE(backdrop(), plain);
    EXPECT_EQ(Part("Bg/Table/Tablecloth")->LocalPosition(), Vec3(-2, 32, 0));
    // The level began with this dress's backdrop, so the very same texture has to return.
    Wear("1_1_3");
    EXPECT_EQ(backdrop(), plain);
    EXPECT_EQ(Part("Bg/Table/Tablecloth")->LocalPosition(), Vec3(-12, 35, 0));

    Wear("2_3_2");
    const Ref<Skeleton> girl = Part<Skeleton>("Bg/TibboGirl/BodyUpper");
    EXPECT_EQ(girl->FindSlot("CAO")->GetAttachment()->name, "2_3_2_2");
    EXPECT_EQ(girl->FindSlot("BOY_wan2")->GetAttachment()->name, "2_3_2");

    Wear("5_1_2");
    // The dress changes the prefix of the sprite's name; the letter must still be the first of the
    // dish.
    EXPECT_EQ(Part<Sprite>("Bg/Dish/Word/3/0")->SpriteName(), "2_" + mBoard->Logic()->DishLetters().substr(0, 1));
}

TEST_F(LevelScreen, BoredChildrenWakeUpCheerAndSettle) {
    const auto doing = [&](const std::string& child) {
        return Part<Skeleton>("Bg/Tibbo" + child + "/BodyUpper")->CurrentAnimation(0);
    };
    QZVLevelAnimation& show = *mBoard->mLevelAnimation;
    show.ContinueWrong2();
    show.ContinueWrong3();
    mGame.Play("wait 5");
    show.ContinueWrong3();
    // Read with no time passing after the call, so the call itself must switch both animations.
    // The same goes for the cheer below, while the last pair need only be playing 6 seconds later.
    EXPECT_EQ(doing("Girl"), "XMM_dhldjss");
    EXPECT_EQ(doing("Boy"), "XGG_wwjxhss");

    show.AnswerRightAni();
    EXPECT_EQ(doing("Girl"), "XMM_dhljsss");
    EXPECT_EQ(doing("Boy"), "XGG_wwjjsss");
    mGame.Play("wait 6");
    EXPECT_EQ(doing("Girl"), "XMM_hxss");
    EXPECT_EQ(doing("Boy"), "XGG_hxdjss");
}

TEST_F(LevelScreen, TheCameraPullsBackUntilTheBackdropJustFillsTheScreen) {
    const Ref<Camera> camera = Boards().UICamera();
    const Ref<QZVCameraController> controller = camera->Owner().Get<QZVCameraController>();
    const Ref<Widget> backdrop = Part<Widget>("Bg/Bg");
    controller->LevelCameraAni(backdrop->Width(), backdrop->Height());
    mGame.Play("wait 1");
    // Only the height is checked: the backdrop's lower edge meets 0 and its upper edge 1364, each
    // within a pixel.
    EXPECT_NEAR(camera->WorldToScreen(backdrop->WorldRect().min).y, 0, 1);
    EXPECT_NEAR(camera->WorldToScreen(backdrop->WorldRect().max).y, 1364, 1);

    controller->ReverseCameraAni(false);
    mGame.Play("wait 1");
    // The way back must end exactly at size 1 and at the origin, or an offset would stay in the
    // view.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1);
    EXPECT_EQ(camera->Owner().LocalPosition(), Vec3(0));
}

TEST_F(LevelScreen, ClosingDuringTheJarsRewardGivesTheInputBack) {
    mBoard->PlayExtraRewardAni();
    // By now the reward is under way and holds the input, which closing must release although the
    // animation never reaches its end.
    mGame.Play("wait 1.2");
    EXPECT_FALSE(Boards().IsUIInputEnabled());
    mGame.Play("close Level\n wait 0.1");
    EXPECT_TRUE(Boards().IsUIInputEnabled());
    // The fixture's reference keeps the closed board within reach, so its sprites can still be
    // counted.
    EXPECT_EQ(Part("Left/Extra/Content/ExtraContent")->GetAllInChildren<Sprite>().size(), 4u) << "no copy is left";
}

}  // namespace
}  // namespace lune
