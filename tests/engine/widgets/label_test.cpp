/*
 * Checks how text becomes positioned characters, from colour tags through line breaking to the
 * size a label reports. The first two tests use the decoder and the layout alone, while the last
 * builds labels from markup and reads their size right after each setter, with no frame run in
 * between.
 */
#include "engine/widgets/label.h"

#include <gmock/gmock.h>

#include "support/ui_stage.h"

namespace lune {
namespace {

/// The characters that a layout shows, with "/" between its lines.
std::u32string Lines(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    layout.Set(text, format, Font::Default());
    std::u32string lines;
    // Unset until the first character, so that no slash leads the result.
    std::optional<float> baseline;
    for (const auto& character : layout.Characters()) {
        if (baseline && character.position.y != baseline) lines += '/';
        baseline = character.position.y;
        lines += character.code;
    }
    return lines;
}

TEST(TaggedText, TagsNestAndOtherBracketsAreText) {
    std::vector<MarkedCharacter> text;
    // Each [-] goes back one colour, so d is red again after the green c. The last [-] has nothing
    // left to close and vanishes.
    DecodeTaggedText("a[FF0000]b[00ff0080]c[-]d[-][-]e", true, text);
    std::vector<std::optional<Color>> colors;
    for (const MarkedCharacter& character : text) colors.push_back(character.color);
    const Color red{1, 0, 0, 1};
    EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, red, Color::FromBytes(0, 255, 0, 128), red, std::nullopt));

    // Two or seven digits, or a missing bracket, leave the text as it was written.
    EXPECT_EQ(Lines("[ff00][-ff000][ff0000f][ff0000", {}), U"[ff00][-ff000][ff0000f][ff0000");
    EXPECT_EQ(Lines("[ff0000]a[-]", {.tags = false}), U"[ff0000]a[-]");
    EXPECT_EQ(Lines("é月\x80!\xE6\x9C", {}), U"é月\uFFFD!\uFFFD");
}

TEST(TextLayout, BreaksBetweenWordsAndInsideThemOnlyWhenItMust) {
    // Room for four m's but not for five, so "m mmmmmm" must cut its long word after the fourth.
    const float four = Font::Default().Advance('m') * 32 * 4.2f;
    const struct {
        const char* text;
        std::u32string lines;
    } cases[] = {
        {"mm m mm", U"mmm/mm"}, {"mmmm    mmmm ", U"mmmm/mmmm"}, {"m mmmmmm", U"m/mmmm/mm"},
        {"mm-mmm", U"mm-/mmm"}, {"m\nm \r\nm", U"m/m/m"},        {"[ff0000]mm[-]mm", U"mmmm"},
    };
    for (const auto& each : cases) EXPECT_EQ(Lines(each.text, {.width = four}), each.lines) << each.text;
    EXPECT_EQ(Lines("ab", {.width = 1, .height = 1, .shrink = true}), U"a/b") << "a hopeless box still ends";
}

TEST(Label, ItsSizeFollowsItsTextAtOnce) {
    const auto root = StageUi(R"(<Label name="Free" fontSize="40" active="false"/>
        <Label name="Wrapped" fontSize="40" width="200" text="over the moon and far away"/>
        <Label name="Boxed" fontSize="40" size="200 50" text="Extraordinarily"/>
        <Label name="OneLine" fontSize="40" width="200" maxLines="1" text="over the moon"/>)");
    const auto free = root->Require<Label>("Free");
    EXPECT_EQ(free->Size(), Vec2(0, 40));
    free->SetText("A");
    const float letter = free->Width();
    free->SetText("AV");
    EXPECT_GT(free->Width(), letter);
    EXPECT_LT(free->Width(), (Font::Default().Advance('A') + Font::Default().Advance('V')) * 40) << "kerned";
    free->SetText("A\n\nA");
    free->SetFontSize(80);
    EXPECT_NEAR(free->Width(), letter * 2, 1);
    // Three lines, the middle one blank, take 1 + 2 * 1.2 = 3.4 font sizes.
    EXPECT_NEAR(free->Height(), 80 * 3.4f, 1);

    const auto wrapped = root->Require<Label>("Wrapped");
    EXPECT_EQ(wrapped->FinalFontSize(), 40);
    // One line is 40 high and two are 40 + 48 = 88.
    EXPECT_GT(wrapped->Height(), 80);

    for (const char* name : {"Boxed", "OneLine"}) {
        const auto label = root->Require<Label>(name);
        EXPECT_THAT(label->PrintedSize().x, testing::AllOf(testing::Gt(190), testing::Le(200))) << name;
        EXPECT_EQ(label->PrintedSize().y, label->FinalFontSize()) << name;
        label->SetText("Hi");
        // The fitted size is worked out anew from the 40 that was set, so a shrunken label grows
        // back for a short text.
        EXPECT_EQ(label->FinalFontSize(), 40) << name;
    }
}

}  // namespace
}  // namespace lune
