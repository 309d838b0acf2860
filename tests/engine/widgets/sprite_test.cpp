/*
 * Checks how a sprite takes its size from a picture and which quads it draws. The fixture
 * registers small pictures in two atlases, and each test builds sprites from markup under one
 * shared root. Sizes are read from the sprite directly; drawing is checked by building a frame and
 * reducing its vertices to horizontal edges.
 */
#include "engine/widgets/sprite.h"

#include <gmock/gmock.h>

#include "engine/widgets/frame_builder.h"
#include "support/expected_error.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

class SpriteTest : public testing::Test {
protected:
    SpriteTest() {
        const Rect whole{{0, 0}, {1, 1}};
        Atlas::AddSprite("one", "plain", {Texture::White(), whole, {40, 20}});
        // The first border number is the left 10 units and the third the right 20, which are 25
        // and 50 hundredths of the picture's width of 40.
        Atlas::AddSprite("one", "framed", {Texture::White(), whole, {40, 20}, {10, 0, 20, 0}});
        Atlas::AddSprite("two", "plain", {Texture::White(), whole, {8, 8}});
    }

    Ref<Sprite> Make(const std::string& fields) {
        return Node::Instantiate(Templates::Parse(R"(<Sprite name="S" )" + fields + "/>"), mRoot)->Get<Sprite>();
    }

    /// The x and u of the left and right edge of each quad that such a sprite draws, in UI units and hundredths.
    std::vector<std::array<long, 4>> Columns(const std::string& fields) {
        // The frame holds whatever hangs under the root, so earlier sprites must go first.
        mRoot->DestroyChildren();
        Make(R"(pivot="Left" )" + fields);
        const auto& vertices = mBuilder.Build(768, 1364).vertices;
        std::vector<std::array<long, 4>> columns;
        // Four vertices make a quad, the first two being its left and right corners. Subtracting
        // 384, half the width of 768, makes the sprite's left edge 0.
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            columns.push_back({std::lround(vertices[i].position.x - 384), std::lround(vertices[i + 1].position.x - 384),
                               std::lround(vertices[i].uv.x * 100), std::lround(vertices[i + 1].uv.x * 100)});
        }
        return columns;
    }

    Ref<Node> mRoot = StageUi("<Panel/>");
    FrameBuilder mBuilder;
};

TEST_F(SpriteTest, TakesWhatItWasNotGivenFromItsPicture) {
    EXPECT_EQ(Make(R"(sprite="plain" atlas="two")")->Size(), Vec2(8, 8));
    // A plain picture keeps its proportions, 80 * 20 / 40 = 40, while a framed one keeps its own
    // height of 20.
    EXPECT_EQ(Make(R"(sprite="plain" width="80")")->Size(), Vec2(80, 40));
    EXPECT_EQ(Make(R"(sprite="framed" width="80")")->Size(), Vec2(80, 20));
    EXPECT_EQ(Make(R"(sprite="framed" stretch="Width")")->Size(), Vec2(768, 20));

    const auto sprite = Make(R"(sprite="plain" pivot="TopLeft")");
    // A width of 0 that was set on purpose counts as given and is not replaced by the picture's.
    sprite->SetWidth(0);
    EXPECT_EQ(sprite->Size(), Vec2(0, 20));
    sprite->SizeToPicture();
    EXPECT_EQ(sprite->LocalRect(), (Rect{{0, -20}, {40, 0}}));
}

TEST_F(SpriteTest, SlicesFillsTilesAndFlips) {
    // Frame borders keep their size while the middle stretches, so a width of 100 splits into 10,
    // 70 and 20. In a width of 15 the borders share the space as 5 and 10, and no middle is drawn.
    // Filling 0.38 cuts the middle after 28 of its 70 units, at u = 25 + 25 * 0.4 = 35.
    const struct {
        const char* fields;
        std::vector<std::array<long, 4>> columns;
    } cases[] = {
        {R"(sprite="")", {}},
        {R"(sprite="plain" flip="Horizontal")", {{0, 40, 100, 0}}},
        {R"(sprite="plain" size="100 20" keepAspect="true")", {{0, 40, 0, 100}}},
        {R"(sprite="plain" fillAmount="0.25" fill="RightToLeft")", {{30, 40, 75, 100}}},
        {R"(sprite="plain" width="60" tiled="true")", {{0, 40, 0, 100}, {40, 60, 0, 50}}},
        {R"(sprite="framed" width="100")", {{0, 10, 0, 25}, {10, 80, 25, 50}, {80, 100, 50, 100}}},
        {R"(sprite="framed" width="100" flip="Both")", {{0, 20, 100, 50}, {20, 90, 50, 25}, {90, 100, 25, 0}}},
        {R"(sprite="framed" width="15")", {{0, 5, 0, 25}, {5, 15, 50, 100}}},
        {R"(sprite="framed" width="100" fillAmount="0.38")", {{0, 10, 0, 25}, {10, 38, 25, 35}}},
    };
    for (const auto& each : cases) EXPECT_EQ(Columns(each.fields), each.columns) << each.fields;
}

TEST_F(SpriteTest, AnUnknownNameIsReportedOnceWithoutAFrameBeingDrawn) {
    const ExpectedError unknown("\"misspelt\"");
    Make(R"(sprite="plain")")->SetSpriteName("misspelt");
    EXPECT_EQ(unknown.Count(), 1);
    EXPECT_THAT(Columns(R"(sprite="misspelt" size="10")"), testing::IsEmpty());
    // The second sprite with the same unknown name adds no report and draws nothing.
    EXPECT_EQ(unknown.Count(), 1);
}

}  // namespace
}  // namespace lune
