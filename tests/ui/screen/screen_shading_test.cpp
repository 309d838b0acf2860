#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "play/session.h"
#include "support/temp_folder.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/screen/screen_shade.h"

namespace lune {
namespace {

/// A part of the screen in shares of its width and height, from the bottom left.
struct Area {
    float left, bottom, right, top;
};

/// What the pop-ups below leave uncovered on every screen: the top edge, with the bands of a tall screen, the corners
/// of the level's top bar beside a crest, and the upper half of both sides, by ten shares of the height.
std::vector<Area> UncoveredAreas() {
    std::vector<Area> areas{{0, 0.98f, 1, 1}, {0, 0.955f, 0.3f, 0.97f}, {0.7f, 0.955f, 1, 0.97f}};
    for (float bottom = 0.5f; bottom < 0.9f; bottom += 0.1f) {
        areas.push_back({0, bottom, 0.03f, bottom + 0.1f});
        areas.push_back({0.97f, bottom, 1, bottom + 0.1f});
    }
    return areas;
}

std::array<double, 3> MeanColor(const Image& picture, const Area& area) {
    const int left = static_cast<int>(area.left * picture.width);
    const int right = static_cast<int>(area.right * picture.width);
    const int bottom = static_cast<int>(area.bottom * picture.height);
    const int top = static_cast<int>(area.top * picture.height);
    std::array<double, 3> sum{};
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgba pixel = picture.Pixel(x, y);
            sum[0] += pixel.r;
            sum[1] += pixel.g;
            sum[2] += pixel.b;
        }
    }
    const double count = static_cast<double>(right - left) * (top - bottom);
    for (double& channel : sum) channel /= count;
    return sum;
}

/// A pop-up's button on the level, and the board that it opens.
struct PopUp {
    const char* button;
    const char* board;
};
constexpr PopUp kPopUps[] = {
    {"Level/Right/DressBtn", "Dress"},
    {"Level/Left/Extra", "ExtraWord"},
    {"Level/Left/BackBtn", "Option"},
};

class Dimming : public testing::TestWithParam<const char*> {};

// Every part of the screen that a pop-up leaves uncovered shows what was there before with the pop-up's dimming laid
// over it, alike on all of them: the level's buttons, its scene, and the bands that a tall screen shows above and
// below.
TEST_P(Dimming, WhatLiesUnderAPopUpIsDimmedEvenly) {
    TempFolder folder;
    play::Session game;
    // A player who knows the tutorials, so that the level shows all its buttons.
    for (int guide = 2; guide <= 7; ++guide) game.Play(fmt::format("set GUIDE_FINISH_{} 1", guide));
    game.Play(fmt::format(R"(screen {}
                             set FINISH_LEVEL 21
                             set Last_Play_Level 22
                             start
                             autotest on
                             reach MainView
                             tap MainView/PlayBtn
                             reach Level
                             wait 2)",
                          GetParam()));
    for (const PopUp& popUp : kPopUps) {
        SCOPED_TRACE(popUp.board);
        const std::string before = folder.Path() + "/before.png";
        const std::string after = folder.Path() + "/after.png";
        game.Play(
            fmt::format("shot {}\n tap {}\n await {}\n wait 1\n shot {}", before, popUp.button, popUp.board, after));
        const Color shade = Boards().GetUI(popUp.board)->Owner().Require<QZVScreenShade>("Blocker")->Shade();
        ASSERT_GT(shade.a, 0.3f);
        const Image under = Image::LoadPng(before);
        const Image over = Image::LoadPng(after);
        for (const Area& area : UncoveredAreas()) {
            SCOPED_TRACE(fmt::format("{} {} {} {}", area.left, area.bottom, area.right, area.top));
            const auto was = MeanColor(under, area);
            const auto is = MeanColor(over, area);
            const std::array<float, 3> tint{shade.r, shade.g, shade.b};
            for (int channel = 0; channel < 3; ++channel) {
                const double expected = tint[channel] * 255 * shade.a + was[channel] * (1 - shade.a);
                EXPECT_NEAR(is[channel], expected, 4) << "channel " << channel;
            }
        }
        game.Play(fmt::format("close {}\n gone {}\n wait 1", popUp.board, popUp.board));
    }
}

// Tall, with bands; wide; and the shape the boards are laid out for.
INSTANTIATE_TEST_SUITE_P(Screens, Dimming, testing::Values("1080x2160", "1536x2048", "768x1364"),
                         [](const auto& info) { return std::string(info.param); });

/// The largest change of colour from one row of pixels to the next, in the rows from `from` up to `to`, of the part of
/// each row between the shares `left` and `right` of the width.
int LargestStep(const Image& picture, int from, int to, float left, float right) {
    int largest = 0;
    std::array<double, 3> last{};
    for (int y = from; y <= to; ++y) {
        const float height = static_cast<float>(picture.height);
        const auto row = MeanColor(picture, {left, y / height, right, (y + 1) / height});
        if (y != from) {
            for (int channel = 0; channel < 3; ++channel)
                largest = std::max(largest, static_cast<int>(std::lround(std::abs(row[channel] - last[channel]))));
        }
        last = row;
    }
    return largest;
}

/// A change of colour between two rows that the eye takes for a line.
constexpr int kLeastSeam = 6;

// On a tall screen, the bands above and below the design area pass into it without a line, on the home screen, in a
// level and in a side mode.
TEST(ScreenBands, MeetTheDesignAreaWithoutASeam) {
    TempFolder folder;
    play::Session game;
    for (int guide = 2; guide <= 7; ++guide) game.Play(fmt::format("set GUIDE_FINISH_{} 1", guide));
    game.Play("screen 1080x2160\n set FINISH_LEVEL 50\n start\n autotest on\n reach MainView");
    const std::string shot = folder.Path() + "/shot.png";
    for (const char* way : {"wait 1", "tap MainView/PlayBtn\n reach Level",
                            "open SelectMode\n tap SelectMode/Board/Clean\n await RoadClean"}) {
        SCOPED_TRACE(way);
        game.Play(way);
        game.Play("wait 2");
        game.Play("shot " + shot);
        const Image picture = Image::LoadPng(shot);
        // 2160 pixels high, of which the design area takes 2059: each band is about 50 high. Its rows, and the first
        // few of the design area, pass from one to the next with hardly a change; beyond those, the board's own art
        // begins. The banner of an ad lies over the middle of the lower one.
        const int band = 50;
        const int top = picture.height - band;
        for (const float left : {0.0f, 0.95f}) {
            EXPECT_LE(LargestStep(picture, 0, band + 3, left, left + 0.05f), kLeastSeam) << "below, at " << left;
            EXPECT_LE(LargestStep(picture, top - 4, picture.height - 1, left, left + 0.05f), kLeastSeam) << "above";
        }
        EXPECT_LE(LargestStep(picture, top - 4, picture.height - 1, 0.05f, 0.95f), kLeastSeam) << "above";
    }
}

}  // namespace
}  // namespace lune
