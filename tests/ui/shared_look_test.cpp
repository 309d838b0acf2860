#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/widgets/label.h"
#include "support/frames.h"
#include "support/ui_stage.h"

namespace lune {

// A sprite that is missing from the atlas logs an error when it starts, and so fails this too.
TEST(SharedLook, EveryTagWithATextShowsItInEveryTone) {
    for (const std::string& tag : SplitWords("TextButton IconButton SmallButton PriceButton Badge Meter")) {
        for (const std::string& tone : SplitWords("green orange violet pink blue gray")) {
            const auto root = StageUi(fmt::format("<{} name='Part' text='Hi' tone='{}' label='Caption'/>", tag, tone));
            RunFrames();
            EXPECT_EQ(root->Require<Label>("Part/Caption")->Text(), "Hi") << tag << ' ' << tone;
        }
    }
}

}  // namespace lune
