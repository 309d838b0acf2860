/*
 * Checks where anchors land on the screen, and how the UI's height follows the screen's shape and
 * the chosen fit.
 */
#include "engine/widgets/ui_root.h"

#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

// Compares x and y only, within half a unit.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.5f;
}

TEST(UIRoot, AnchorsFindTheScreenFromInsideOtherAnchorsAndIgnoreTheCamera) {
    Screen::SetSize(1080, 1920);
    const auto root = StageUi(R"(<Anchor name="Top" side="Top">
        <Node name="Board"><Anchor name="Corner" side="BottomLeft"/></Node></Anchor>)");
    Camera& camera = *Camera::Main();
    const auto onScreen = [&](const char* path) { return camera.WorldToScreen(root->Require(path)->Position()); };
    EXPECT_THAT(onScreen("Top"), IsAt(540, 1920));
    EXPECT_THAT(onScreen("Top/Board/Corner"), IsAt(0, 0));

    // The camera now shows twice the height and is centred on the top edge of the UI, so that edge
    // appears at 960, half way up. The screen's bottom meets the bottom of the UI, 1364 / 2 = 682
    // below its centre.
    camera.SetOrthographicSize(2);
    camera.Owner().SetLocalPosition(0, 1);
    EXPECT_THAT(onScreen("Top"), IsAt(540, 960));
    EXPECT_THAT(root->WorldToLocal(camera.ScreenToWorld({540, 0})), IsAt(0, -682));
}

TEST(UIRoot, ATallScreenFitsTheWidthAndKeepsAnchorsToTheDesignArea) {
    Screen::SetSize(1080, 2160);
    const auto root = StageUi(R"(<Anchor name="Corner" side="TopRight" offset="-8 -2"/>)");
    EXPECT_EQ(root->Get<UIRoot>()->ActiveHeight(), 1364);

    root->Get<UIRoot>()->SetFit(true, true);
    EXPECT_EQ(root->Get<UIRoot>()->ActiveHeight(), 1432);
    // The visible area is 716 by 1432, in the screen's proportion of 1 to 2. The corner takes its
    // x from the screen, 358 - 8, but its y from the design height, 682 - 2 rather than 716 - 2.
    EXPECT_THAT(root->Require("Corner")->LocalPosition(), IsAt(350, 680));
    EXPECT_THAT(Camera::Main()->WorldToScreen(root->LocalToWorld({358, 716, 0})), IsAt(1080, 2160));
}

}  // namespace
}  // namespace lune
