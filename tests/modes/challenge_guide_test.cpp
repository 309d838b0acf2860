#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/render/image.h"
#include "platform/window/gl_window.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune {
namespace {

/// The pixels of the screen inside a box in UI units, row by row.
std::vector<Rgba> PixelsIn(const Image& screen, const Rect& box) {
    const Vec2 from = play::FromUiUnits(box.min);
    const Vec2 to = play::FromUiUnits(box.max);
    const auto clampX = [&](float x) { return std::clamp(static_cast<int>(std::lround(x)), 0, screen.width - 1); };
    const auto clampY = [&](float y) { return std::clamp(static_cast<int>(std::lround(y)), 0, screen.height - 1); };
    std::vector<Rgba> pixels;
    for (int y = clampY(std::min(from.y, to.y)); y <= clampY(std::max(from.y, to.y)); ++y) {
        for (int x = clampX(std::min(from.x, to.x)); x <= clampX(std::max(from.x, to.x)); ++x) {
            pixels.push_back(screen.Pixel(x, y));
        }
    }
    return pixels;
}

}  // namespace

// The banner rests over the find board's instruction while the clock runs: what it covers must not read through.
TEST(ChallengeGuide, TheBannerHidesTheInstructionUnderIt) {
    play::Session game;
    game.Play(R"(set FINISH_LEVEL 16
                 set Last_Play_Level 17
                 set LGCStartLevelTestNo 0
                 start
                 reach MainView
                 tap MainView/PlayBtn
                 reach ChallengeFindMode
                 tap ChallengeFindMode/Board/YesBtn
                 await ChallengeGuide
                 wait 1)");
    const Ref<Node> banner = play::RequireNode("ChallengeGuide/Lane/Board");
    const Ref<Node> instruction = play::RequireNode("FindMode/Description/Label");
    const Rect covered = play::UiRectOf(*banner);
    const Rect written = play::UiRectOf(*instruction);
    ASSERT_TRUE(covered.Contains(written.min) && covered.Contains(written.max));

    const auto shoot = [&] { return PixelsIn(game.Canvas().Capture(Screen::Height()), covered); };
    const std::vector<Rgba> withInstruction = shoot();
    instruction->SetActive(false);
    EXPECT_TRUE(shoot() == withInstruction);

    // Moved aside, the banner shows that the instruction does change those pixels.
    banner->SetLocalPosition(0, 600);
    const std::vector<Rgba> bare = shoot();
    instruction->SetActive(true);
    EXPECT_FALSE(shoot() == bare);
}

}  // namespace lune
