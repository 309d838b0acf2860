/*
 * Plays scripted sessions of the whole game and checks what its offers do to the diamond balance
 * and how the store is laid out. Commands go in as text through Play and values come back as text
 * through Query, so a purchase is judged by reading the balance before and after it. The layout
 * tests instead reach into the running scene for widget rectangles, and the VIP button test
 * compares captured pictures pixel by pixel. Steps depend on order: a script waits for a window or
 * a counter before the next line relies on it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economy/offers/gift_model.h"
#include "engine/app/application.h"
#include "engine/base/text.h"
#include "engine/render/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "platform/window/gl_window.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune {
namespace {

/// The store over a level, in the layout that the parameter names.
class StoreInPlayTest : public testing::TestWithParam<int> {
protected:
    // The layout number is set first, before the store is opened, and the closing await means that
    // a test body starts with Recharge already there.
    void SetUp() override {
        mGame.Play(
            fmt::format("set RechargeUITestNo {}\n include rewards/regular.inc\n include rewards/enter.inc\n"
                        "tap Level/Top/Diamond/AddBtn\n await Recharge",
                        GetParam()));
    }

    int Balance() { return ParseInt(mGame.Query("get PlayerDiamond")); }

    // Winds the list by 20 notches one way, then back a notch at a time until the second number of
    // the cell's reported position is above -380. After 20 tries it returns without a failure of
    // its own, so a cell that stays too low shows up in the steps that follow.
    void BringIntoView(const std::string& cell) {
        constexpr float kLowestClearY = -380;
        mGame.Play("wheel Recharge/Board/ScrollView 20\n wait 1");
        for (int notch = 0; notch < 20; ++notch) {
            if (ParseFloat(Split(mGame.Query("where " + cell), ' ').at(1)) > kLowestClearY) return;
            mGame.Play("wheel Recharge/Board/ScrollView -1\n wait 0.5");
        }
    }

    /// Calls the purchase off once, and then goes through with it.
    void Buy(const std::string& cell) {
        // The cell is brought up before anything is tapped, and the balance is taken before the
        // first attempt, so one number serves both checks below.
        BringIntoView(cell);
        const int before = Balance();
        mGame.Play(fmt::format("tap {0}\n purchase 2\n gone Message", cell));
        EXPECT_EQ(Balance(), before);

        // A Count that is not a number, such as "No Ads", gives 0. The accept step is then skipped
        // and the balance is expected to stay as it was.
        const int shown = TryParseInt(mGame.Query(fmt::format("text {}/Count", cell))).value_or(0);
        mGame.Play(fmt::format("tap {}\n purchase 0\n wait 1", cell));
        if (shown > 0) mGame.Play("include store/accept.inc");
        EXPECT_EQ(Balance(), before + shown) << cell;
        // The label may lag behind the stored balance, so this waits for the two to agree before
        // another purchase begins.
        mGame.Play(fmt::format("until text Level/Top/Diamond/Label = {}", Balance()));
    }

    play::Session mGame;
};

TEST_P(StoreInPlayTest, EveryCellCreditsWhatItShowsAndTheCounterFollows) {
    constexpr int kListedPacks = 6;
    const auto cell = [](int index) { return fmt::format("Recharge/**/item{}", index); };

    // The remove-ads cell goes first, since any other purchase takes it off the list.
    int noAds = 0;
    while (mGame.Query(fmt::format("text {}/Count", cell(noAds))) != "No Ads") ++noAds;
    Buy(cell(noAds));

    Buy("Recharge/Board/SpecialItem");
    // By now the remove-ads cell is bought, so indices 0 to 5 are taken to be the diamond packs.
    // The path is built afresh for each index.
    for (int index = 0; index < kListedPacks; ++index) Buy(cell(index));
    // Buy compares the balance only with what a cell shows. This fixed total, 57660, also holds
    // the amounts themselves to account, the starting balance included.
    EXPECT_EQ(Balance(), 400 + 200 + 660 + 1200 + 2600 + 5600 + 15000 + 32000);
}

TEST_P(StoreInPlayTest, EachLayoutLeadsToBothCards) {
    const bool isLongLayout = GetParam() == 2;
    // Layout 2 reaches the cards through a different button from layouts 0 and 1.
    mGame.Play(isLongLayout ? "tap Recharge/Board/BonusBtn" : "tap Recharge/Board/Banner/GetBtn");

    for (const auto& [card, diamonds] : {std::pair{"Week", 80}, std::pair{"Month", 100}}) {
        const int before = Balance();
        // The trailing line break lets either script below be appended as its own command.
        const std::string tapBuy = fmt::format("tap PremiumScene/**/{}/BuyBtn\n", card);
        mGame.Play(tapBuy + "purchase 2\n gone Message");
        EXPECT_EQ(Balance(), before);

        mGame.Play(tapBuy + "include store/pay.inc");
        // Paying and accepting are separate includes so that the reward label can be read between
        // them.
        EXPECT_EQ(mGame.Query("text RechargeDiamond/Board/Reward/LabelNum"), fmt::format("+{}", diamonds));
        mGame.Play("include store/accept.inc");
        EXPECT_EQ(Balance(), before + diamonds);
        EXPECT_EQ(mGame.Query(fmt::format("visible PremiumScene/**/{}/Running", card)), "yes");
        mGame.Play(fmt::format("until text Level/Top/Diamond/Label = {}", Balance()));
    }
}

TEST_P(StoreInPlayTest, TheFeaturedPackStandsClearOfTheFramedList) {
    const auto rectOf = [](std::string_view path) { return play::RequireNode(path)->Get<Widget>()->WorldRect(); };
    const Ref<Node> list = play::RequireNode("Recharge/Board/ScrollView");
    // The clip rectangle is in the panel's own space, so it is carried into world space before it
    // is compared with a WorldRect.
    const Rect view = list->ToWorld().Apply(list->Get<Panel>()->ClipRect());
    const Rect window = rectOf("Recharge/Board/ListWindow");
    // For upright rectangles, holding two opposite corners is enough to hold the whole.
    EXPECT_TRUE(window.Contains(view.min) && window.Contains(view.max)) << "cells would leave the list in the open";

    const Rect featured = rectOf("Recharge/Board/SpecialItem");
    EXPECT_FALSE(featured.Overlaps(window));
    const bool isLongLayout = GetParam() == 2;
    for (const char* button : {"VipBtn", "RestoreBtn", isLongLayout ? "BonusBtn" : "GiftBtn"}) {
        EXPECT_FALSE(featured.Overlaps(rectOf(fmt::format("Recharge/Board/{}", button)))) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, StoreInPlayTest, testing::Values(0, 1, 2));

/// The rows, counted from the bottom, in which each column of `area` is drawn differently from `bare`.
struct Ink {
    std::vector<std::optional<int>> lowest;
    std::vector<std::optional<int>> highest;
};

// Compares the pictures over `area` and gives, for each column, the first and last row that
// differ. The result is indexed from the area's left edge, but the rows are those of the whole
// picture. A column with no difference stays empty, and both pictures must cover the area.
Ink InkAgainst(const Image& bare, const Image& drawn, const PixelRect& area) {
    Ink ink{std::vector<std::optional<int>>(area.width), std::vector<std::optional<int>>(area.width)};
    for (int column = 0; column < area.width; ++column) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            if (bare.Pixel(area.x + column, y) == drawn.Pixel(area.x + column, y)) continue;
            // Rows are visited upwards, so the first difference is the lowest and the last one to
            // be stored is the highest. If rows 12 to 15 differ, the column gets 12 and 15.
            if (!ink.lowest[column]) ink.lowest[column] = y;
            ink.highest[column] = y;
        }
    }
    return ink;
}

/// The store, with VIP coins to show on its VIP button, on the screen that the parameter names.
class StoreVipButtonInPlayTest : public testing::TestWithParam<const char*> {};

// The word and its bar share a small button. Whatever the word's outline and shadow reach, on screens that round
// the text differently, some of the button shows between the two.
TEST_P(StoreVipButtonInPlayTest, TheWordStandsClearOfItsBar) {
    constexpr float kLeastRoom = 2;  // UI units
    play::Session game;
    game.Play(
        fmt::format("screen {}\n set PlayerVipCoin 10\n start\n open Recharge\n await Recharge\n wait 1", GetParam()));
    const Ref<Widget> word = play::RequireNode("Recharge/Board/VipBtn/Words/Label")->Get<Widget>();
    const Ref<Widget> bar = play::RequireNode("Recharge/Board/VipBtn/Words/Progress")->Get<Widget>();
    // The button's corners are turned from UI units into picture pixels, with fractions cut off,
    // so that the scan is confined to the button.
    const Rect button = play::UiRectOf(*play::RequireNode("Recharge/Board/VipBtn"));
    const Vec2 from = play::FromUiUnits(button.min);
    const Vec2 to = play::FromUiUnits(button.max);
    const PixelRect area{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                         static_cast<int>(to.y - from.y)};

    // Nothing moves between these pictures: the game does not run while they are taken.
    const auto shoot = [&](bool withWord, bool withBar) {
        // Alpha hides a widget without taking it out of the scene, so whatever remains is drawn in
        // the same place in each picture.
        word->SetAlpha(withWord ? 1 : 0);
        bar->SetAlpha(withBar ? 1 : 0);
        return game.Canvas().Capture(Screen::Height());
    };
    // With both hidden this is the common background. Each later picture shows one of the two, so
    // its differences belong to that one alone.
    const Image bare = shoot(false, false);
    const Ink ofWord = InkAgainst(bare, shoot(true, false), area);
    const Ink ofBar = InkAgainst(bare, shoot(false, true), area);

    std::optional<int> room;
    for (int column = 0; column < area.width; ++column) {
        if (!ofWord.lowest[column] || !ofBar.highest[column]) continue;
        // Counts the rows strictly between the two: a word from row 40 over a bar up to row 36
        // leaves 37, 38 and 39, so 3. An overlap gives a negative number, which fails the check
        // below.
        const int rows = *ofWord.lowest[column] - *ofBar.highest[column] - 1;
        room = std::min(room.value_or(rows), rows);
    }
    // This must stop the test, since an empty `room` is dereferenced below.
    ASSERT_TRUE(room) << "the word does not stand over its bar";
    // Subtracting two converted points cancels any offset in the conversion and leaves the scale.
    // At 2 pixels to the unit, 4 clear rows would be needed.
    const float pixelsPerUnit = play::FromUiUnits({0, 1}).y - play::FromUiUnits({0, 0}).y;
    EXPECT_GE(static_cast<float>(*room) / pixelsPerUnit, kLeastRoom);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreVipButtonInPlayTest, testing::Values("768x1364", "1080x2160", "1536x2048"));

TEST(LuckyGiftInPlayTest, APaidOfferComesToTheTotalThatItShows) {
    play::Session game;
    game.Play("include rewards/regular.inc\n include rewards/enter.inc");
    int balance = ParseInt(game.Query("get PlayerDiamond"));
    // Reads the total from the offer before paying, then expects the same figure in the reward and
    // in the balance. It closes the offer at the end, so the await of the next call has to meet a
    // new one.
    const auto buy = [&] {
        game.Play("await LuckyGift");
        const std::string total = game.Query("text LuckyGift/Item2/Diamond/LabelFinalNum");
        game.Play("tap LuckyGift/Item2/Button\n include store/pay.inc");
        EXPECT_EQ(game.Query("text RechargeDiamond/Board/Reward/LabelNum"), "+" + total);
        game.Play("include store/accept.inc\n tap LuckyGift/CloseBtn");

        // The expected balance is carried along by hand across both purchases, so an error in the
        // first is not absorbed by reading a new start for the second.
        balance += ParseInt(total);
        EXPECT_EQ(ParseInt(game.Query("get PlayerDiamond")), balance);
        game.Play(fmt::format("until text Level/Top/Diamond/Label = {}", balance));
    };

    QZVGiftModel::Inst().popLuckyGift();
    buy();
    QZVGiftModel::Inst().PopLuckyLucky3(30);
    buy();
}

}  // namespace
}  // namespace lune
