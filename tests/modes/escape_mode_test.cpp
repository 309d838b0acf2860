/*
 * Checks the riddles of the escape mode from two sides. Small rows written here show how the
 * config is read and refused, and then the shipped rows and room prefabs are walked to see that
 * each riddle can be solved. Ids run from 0 up to and including GetLevelCount(), which is why the
 * loops use <=.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "engine/assets/templates.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "engine/widgets/label.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/room/clue_box.h"
#include "modes/escape/room/clue_scale.h"
#include "modes/escape/room/em_round.h"
#include "modes/escape/room/private_door.h"
#include "support/model_test.h"

namespace lune {
namespace {

class EscapeMode : public ModelTest {
protected:
    // Takes the rows without their enclosing brackets. The doubled braces are how fmt writes
    // single ones.
    void Load(std::string_view rows) {
        UseConfig(fmt::format(R"({{"EscapeModeGroupCfg": [{}]}})", rows));
        Start(model);
    }

    QZVEscapeModeModel& model = QZVEscapeModeModel::Inst();
};

TEST_F(EscapeMode, ReadsRowsWithTheirDefaults) {
    Load(R"({"Answer": "Moon", "Hint1": "up", "Hint3": "round"}, {"Answer": "SUN", "Hint2": "hot"})");
    // Two rows give 1: this is the id of the last row, not the number of rows.
    EXPECT_EQ(model.GetLevelCount(), 1);
    EXPECT_EQ(model.GetAnswer(0), "MOON");
    EXPECT_EQ(model.GetKeyboardSize(0), Vec2(3, 3));
    // Hints are read up to the first gap: without Hint2, Hint3 is left out, and a row that has
    // only Hint2 yields none.
    EXPECT_THAT(model.GetHint(0), testing::ElementsAre("up"));
    EXPECT_THAT(model.GetHint(1), testing::IsEmpty());
}

TEST_F(EscapeMode, RefusesARowThatDoesNotFitTheKeyboard) {
    // MOONFLOWER has ten letters, one more than the nine keys of the default 3 by 3 keyboard.
    for (const char* row :
         {R"("Answer": "")", R"("Answer": "R2")", R"("Answer": "MOONFLOWER")", R"("Answer": "SUN", "Keyboard": "2,4")",
          R"("Answer": "SUN", "Keyboard": "4,5")", R"("Answer": "SUN", "Keyboard": "3")"}) {
        // A sound row comes first, so the error must name the row at fault, counted from 0, and
        // not just the first one.
        EXPECT_THAT([&] { Load(fmt::format(R"({{"Answer": "OWL"}}, {{{}}})", row)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("row 1")))
            << row;
    }
}

TEST_F(EscapeMode, EveryShippedRiddleHasOneHintThatKeepsItsAnswerSecret) {
    for (int id = 0; id <= model.GetLevelCount(); ++id) {
        EXPECT_LE(model.GetAnswer(id).size(), 8u) << id;
        ASSERT_EQ(model.GetHint(id).size(), 1u) << id;
        // Answers are kept in capitals, so the hint is raised to capitals as well; otherwise
        // "moon" in a hint would slip past MOON.
        EXPECT_THAT(ToUpper(model.GetHint(id).front()), testing::Not(testing::HasSubstr(model.GetAnswer(id))));
    }
}

// A clue's text that no label of its room shows is a clue that no player can read.
TEST_F(EscapeMode, EveryShippedClueTextIsShownInItsRoom) {
    Start(model);
    for (int id = 0; id <= model.GetLevelCount(); ++id) {
        SCOPED_TRACE(id);
        const Ref<Node> room = Templates::Load(fmt::format("Prefabs/EscapeMode/Level/{}", model.GetResId(id)));
        // Init comes before the labels are gathered, so that they are read as the room sets them
        // for this riddle.
        room->Get<EMRound>()->Init(id);
        std::set<std::string> shown;
        for (const Ref<Label>& label : room->GetAllInChildren<Label>()) shown.insert(label->Text());
        // Each part between bars must be the whole text of some label, as a label that merely
        // contains it does not count. Empty parts ask for no label.
        for (const std::string& text : Split(model.GetClue(id), '|')) {
            if (text.empty()) continue;
            EXPECT_TRUE(shown.contains(text)) << text;
        }
    }
}

TEST_F(EscapeMode, ShippedRoomsUseEveryKindOfClueBoxAndDoor) {
    Start(model);
    // The sets keep views, so the class names must outlive the rooms, which are released at the
    // end of each turn.
    std::set<std::string_view> clueClasses;
    std::set<ClueBoxAnimationType> boxTypes;
    std::set<std::string_view> doorClasses;
    for (int id = 0; id <= model.GetLevelCount(); ++id) {
        SCOPED_TRACE(id);
        const Ref<Node> room = Templates::Load(fmt::format("Prefabs/EscapeMode/Level/{}", model.GetResId(id)));
        for (const Ref<Clue>& clue : room->GetAllInChildren<Clue>()) clueClasses.insert(clue->Class().Name());
        for (const Ref<ClueBox>& box : room->GetAllInChildren<ClueBox>()) {
            boxTypes.insert(box->AnimationType());
            // A zooming clue would fly back to where the box had held it, not to where it landed.
            if (box->AnimationType() == ClueBoxAnimationType::ePop) {
                EXPECT_FALSE(box->Inside()->Class().IsA(ClueScale::StaticClass()));
            }
        }
        const std::vector<Ref<Door>> doors = room->GetAllInChildren<Door>();
        // Stops the test here when the count is wrong, because front() on an empty list is
        // undefined.
        ASSERT_EQ(doors.size(), 1u);
        doorClasses.insert(doors.front()->Class().Name());
        // The cast yields null for a plain door, so only private doors are asked for their covers.
        if (const auto secret = doors.front().As<PrivateDoor>()) {
            EXPECT_EQ(secret->CoverCount(), 2);
        }

        if (id == 0) {
            // The guide points at the keypad and at the clue that names the answer.
            EXPECT_EQ(doors.front()->Class().Name(), "Door");
            EXPECT_EQ(room->Require("Keypad")->LocalPosition(), Vec3(60, 126, 0));
            EXPECT_FALSE(room->GetAllInChildren<ClueScale>().empty());
            EXPECT_EQ(model.GetClue(0), model.GetAnswer(0));
        }
    }
    // A set is walked in sorted order, so the names stand alphabetically. A room that brings in
    // another class fails here until that class is listed.
    EXPECT_THAT(clueClasses,
                testing::ElementsAre("Clue", "ClueBox", "ClueEmbed", "ClueScale", "ClueScaleWithHint", "ClueSwitch"));
    EXPECT_EQ(boxTypes.size(), 3u);
    EXPECT_THAT(doorClasses, testing::ElementsAre("Door", "PrivateDoor"));
}

}  // namespace
}  // namespace lune
