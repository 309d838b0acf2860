#include <gmock/gmock.h>

#include "engine/widgets/texture_widget.h"
#include "modes/roadclean/endless_scene.h"
#include "modes/roadclean/road.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune {
namespace {

constexpr int kTrackWidth = 130;

/// The real board with its runner held, so that a test moves the road itself.
class EndlessRoad : public testing::Test {
protected:
    EndlessRoad() {
        game.Play("start\n reach MainView\n open RoadClean 1\n await RoadClean\n call RoadClean OnPauseBtnClick");
        scene = play::RequireNode("RoadClean/Scene")->Get<EndlessScene>();
        scene->ResetRoad();
    }

    static Texture& SnowOf(int piece) {
        const auto snow = play::RequireNode("RoadClean/Scene/Piece" + std::to_string(piece) + "/Snow");
        return *snow->Get<TextureWidget>()->GetTexture();
    }
    static int SweptIn(const Texture& snow, int row) {
        int swept = 0;
        for (int x = 0; x < snow.Width(); ++x) swept += snow.GetPixel(x, row).a == 0 ? 1 : 0;
        return swept;
    }
    /// Sweeps at a height of the scrolling layer, in which the pieces meet at 0.
    void SweepAt(float y) { scene->DrawTrack(scene->Owner().LocalToWorld({0, y, 0})); }

    play::Session game;
    Ref<EndlessScene> scene;
};

TEST_F(EndlessRoad, ClearsAPatchOnBothPiecesWhereTheyMeet) {
    const Texture& upper = SnowOf(0);
    const Texture& lower = SnowOf(1);
    for (const float y : {-5.0f, 5.0f}) {
        scene->ResetRoad();
        SweepAt(y);
        EXPECT_NEAR(SweptIn(upper, 0), kTrackWidth, 2) << y;
        EXPECT_NEAR(SweptIn(lower, lower.Height() - 1), kTrackWidth, 2) << y;
    }
}

TEST_F(EndlessRoad, UploadsOnlyWhatChanged) {
    const auto residence = SnowOf(1).GetResidence() = std::make_shared<Texture::Residence>();
    SweepAt(-500);
    ASSERT_EQ(residence->stale.size(), 1U);
    EXPECT_LE(residence->stale[0].width, kTrackWidth);
    EXPECT_LE(residence->stale[0].height, 80);

    // Neither sweeping what is clean nor covering what is covered changes anything.
    SweepAt(-500);
    scene->Move({0, -3, 0});
    EXPECT_EQ(residence->stale.size(), 1U);
}

TEST_F(EndlessRoad, BringsAPieceBackCoveredAndNeverEnds) {
    for (float y = -900; y < -100; y += 40) SweepAt(y);
    for (int frame = 0; frame < 3000; ++frame) scene->Move({1, -10.0f / 3, 0});
    for (int row = 0; row < SnowOf(1).Height(); ++row) ASSERT_EQ(SweptIn(SnowOf(1), row), 0) << "row " << row;

    EXPECT_EQ(scene->Owner().LocalPosition().x, 175);
    const auto heightOf = [](const char* piece) {
        return play::ToUiUnits(play::ScreenPointOf(*play::RequireNode(piece))).y;
    };
    const float first = heightOf("RoadClean/Scene/Piece0");
    const float second = heightOf("RoadClean/Scene/Piece1");
    EXPECT_NEAR(std::abs(first - second), 2048, 1);
    EXPECT_LT(first * second, 0) << "one piece lies above the middle of the screen and one below";
}

TEST_F(EndlessRoad, LeavesNoRowBetweenTwoFramesStripsThatMeetAHairApart) {
    Road& road = *play::RequireNode("RoadClean/Scene/Piece1/Snow")->Get<Road>();
    const Texture& snow = SnowOf(1);
    const auto at = [&](float y) { return road.Owner().LocalToWorld({0, y, 0}); };
    const int middleRow = snow.Height() / 2;
    for (float y = 380; y < 600; y += 40) road.BecomeTransparent(at(y));
    ASSERT_GT(SweptIn(snow, middleRow + 483), 0);

    // Carried down one frame after the other, the reset point's height in the road's space is worked out afresh each
    // time, and the end of one frame's strip and the start of the next can come out on either side of a whole row.
    road.ResetSpecific(at(400), at(483.999f));
    road.ResetSpecific(at(484.001f), at(560));
    for (int row = middleRow + 400; row < middleRow + 560; ++row) EXPECT_EQ(SweptIn(snow, row), 0) << "row " << row;
}

}  // namespace
}  // namespace lune
