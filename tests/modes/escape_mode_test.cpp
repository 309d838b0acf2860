#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "modes/escape/escape_mode_model.h"
#include "support/model_test.h"

namespace lune {
namespace {

class EscapeMode : public ModelTest {
protected:
    void Load(std::string_view rows) {
        UseConfig(fmt::format(R"({{"EscapeModeGroupCfg": [{}]}})", rows));
        Start(model);
    }

    QZVEscapeModeModel& model = QZVEscapeModeModel::Inst();
};

TEST_F(EscapeMode, ReadsRowsWithTheirDefaults) {
    Load(R"({"Answer": "Moon", "Hint1": "up", "Hint3": "round"}, {"Answer": "SUN", "Hint2": "hot"})");
    EXPECT_EQ(model.GetLevelCount(), 1);
    EXPECT_EQ(model.GetAnswer(0), "MOON");
    EXPECT_EQ(model.GetKeyboardSize(0), Vec2(3, 3));
    EXPECT_THAT(model.GetHint(0), testing::ElementsAre("up"));
    EXPECT_THAT(model.GetHint(1), testing::IsEmpty());
}

TEST_F(EscapeMode, RefusesARowThatDoesNotFitTheKeyboard) {
    for (const char* row :
         {R"("Answer": "")", R"("Answer": "R2")", R"("Answer": "MOONFLOWER")", R"("Answer": "SUN", "Keyboard": "2,4")",
          R"("Answer": "SUN", "Keyboard": "4,5")", R"("Answer": "SUN", "Keyboard": "3")"}) {
        EXPECT_THAT([&] { Load(fmt::format(R"({{"Answer": "OWL"}}, {{{}}})", row)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("row 1")))
            << row;
    }
}

TEST_F(EscapeMode, EveryShippedRiddleHasOneHintThatKeepsItsAnswerSecret) {
    for (int id = 0; id <= model.GetLevelCount(); ++id) {
        EXPECT_LE(model.GetAnswer(id).size(), 8u) << id;
        ASSERT_EQ(model.GetHint(id).size(), 1u) << id;
        EXPECT_THAT(ToUpper(model.GetHint(id).front()), testing::Not(testing::HasSubstr(model.GetAnswer(id))));
    }
}

}  // namespace
}  // namespace lune
