/*
 * Feeds word lists to the layout in a box of 670 by 460 and compares the column count, the scale
 * and the centres of three telling words: the first, the last but one, and the last, which stands
 * alone at the top.
 */
#include "levels/answers/answer_layout.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/widgets/widget.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

TEST(AnswerLayout, PlacesRowsInOneTwoOrThreeColumns) {
    struct Case {
        const char* words;
        int columns;
        float scale;
        Vec2 first, lastBelow, top;
    };
    // Centres are in units before scaling: the 301 of the last case becomes about 200 at scale
    // 0.663, within the box's half height of 230. There the sixteen lower words fill columns of
    // six, six and four with rows 97 apart, so the last of them is at 184 - 3 * 97 = -107.
    const Case cases[] = {
        {"AAA BBB CCCC", 1, 1.503f, {0, -10}, {0, -107}, {0, 107}},
        {"AAA BBB CCC DDD EEE FFF GGGGG", 2, 0.9375f, {-191, 46}, {191, -199.33f}, {0, 199.33f}},
        // Limited by its width, so that the rows spread out.
        {"AAAAA BBBBB CCCCC DDDDD EEEEE", 2, 0.658f, {-267, -40}, {267, -212}, {0, 212}},
        {"AAA BBB CCC DDD EEE FFF GGG HHH III JJJ KKK LLL MMM NNN OOO PPP QQQ",
         3,
         0.663f,
         {-338, 184},
         {338, -107},
         {0, 301}},
    };
    const auto layout =
        StageUi(R"(<Widget name="Box" size="670 460"><QZVAnswerLayout/></Widget>)")->Require<QZVAnswerLayout>("Box");
    for (const Case& it : cases) {
        SCOPED_TRACE(it.words);
        const std::vector<std::string> words = SplitWords(it.words);
        const auto [scale, centres] = layout->Place(words);
        EXPECT_EQ(layout->CalculateLayoutColumn(words), it.columns);
        EXPECT_NEAR(scale, it.scale, 0.001f);
        // Stops here on a wrong count, as the checks below index by the number of words.
        ASSERT_EQ(centres.size(), words.size());
        EXPECT_LT(glm::distance(centres.front(), it.first), 0.1f) << centres.front().y;
        EXPECT_LT(glm::distance(centres[words.size() - 2], it.lastBelow), 0.1f) << centres[words.size() - 2].y;
        EXPECT_LT(glm::distance(centres.back(), it.top), 0.1f) << centres.back().y;
    }
}

}  // namespace
}  // namespace lune
