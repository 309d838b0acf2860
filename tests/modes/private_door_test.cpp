#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/scene/node.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/room/private_door.h"
#include "play/nodes.h"
#include "play/session.h"
#include "support/drawn_span.h"
#include "support/model_test.h"

namespace lune {
namespace {

/// A room whose door hides behind a dresser that slides aside, and the things of that room that it must pass behind
/// and in front of. Those in front are the room's own order at work, and keep a fix from lifting the dresser over all.
struct SlidingRoom {
    int row;
    const char* room;
    const char* keypad;
    /// Touched before the answer, for what a clue leaves behind it once it has been looked at.
    std::vector<const char*> looks;
    std::vector<const char*> behind;
    std::vector<const char*> inFront;
};

void PrintTo(const SlidingRoom& room, std::ostream* out) {
    *out << room.room;
}

const SlidingRoom kSlidingRooms[] = {
    {9,
     "Pantry",
     "Keypad/Face",
     {"Letter/Thing", "Letter/Mask"},
     {"Upper", "Lower", "Lantern"},
     {"Barrel", "Table", "Letter"}},
    {13,
     "Library",
     "Keypad",
     {"Chart/Face", "Chart/Face"},
     {"Chart", "Bookcase", "Keypad", "Lantern"},
     {"Armchair", "Table", "Book"}},
    {16,
     "DiningRoom",
     "Keypad",
     {"Clock/Face", "Clock/Face", "Cupboard/Shut"},
     {"Clock", "Keypad", "Bunting"},
     {"Cupboard", "Stool", "Rabbit"}},
    {22,
     "Fireside",
     "Keypad/Face",
     {"Niche/Shut", "Letter/Thing", "Letter/Mask"},
     {"Letter", "Niche", "Hearth", "Lights"},
     {"Trunk", "Girl", "Boy", "Rug"}},
};

class DresserDepth : public testing::TestWithParam<SlidingRoom> {
protected:
    Ref<Node> Thing(const char* name) {
        return play::RequireNode(fmt::format("EscapeMode/{}/{}", GetParam().room, name));
    }

    void ExpectDrawnAtTheirDepths(const char* when) {
        SCOPED_TRACE(when);
        const auto dresser = DrawnSpan({Thing("Door/Upper"), Thing("Door/Lower")});
        ASSERT_TRUE(dresser);
        for (const char* name : GetParam().behind) {
            const auto thing = DrawnSpan({Thing(name)});
            ASSERT_TRUE(thing) << name;
            EXPECT_LT(thing->second, dresser->first) << name << " is drawn over the dresser";
        }
        for (const char* name : GetParam().inFront) {
            const auto thing = DrawnSpan({Thing(name)});
            ASSERT_TRUE(thing) << name;
            EXPECT_GT(thing->first, dresser->second) << name << " is drawn under the dresser";
        }
    }

    play::Session mGame;
};

// While the dresser slides over the wall and on, what hangs on the wall or stands on a piece of furniture that it
// passes stays behind it, and what stands nearer on the floor stays in front, in every room that has one.
TEST_P(DresserDepth, SlidesBehindWhatStandsNearerAndInFrontOfTheRest) {
    const SlidingRoom& room = GetParam();
    mGame.Play(fmt::format("set EMNeedGuide 0\n set EscapeModeFinishLevel {}\n include escape/begin.inc", room.row));
    for (const char* look : room.looks) mGame.Play(fmt::format("tap EscapeMode/{}/{}", room.room, look));
    mGame.Play(fmt::format("wait 1\n tap EscapeMode/**/{}\n password {}", room.keypad,
                           QZVEscapeModeModel::Inst().GetAnswer(room.row)));

    const float shut = Thing("Door/Lower")->LocalPosition().x;
    mGame.RunUntil([&] { return Thing("Door/Lower")->LocalPosition().x < shut - 200; }, "the dresser on its way");
    ExpectDrawnAtTheirDepths("while it slides");
    mGame.RunUntil([&] { return !Thing("Door/Closed")->IsActiveSelf(); }, "the door open");
    ExpectDrawnAtTheirDepths("at rest");
}

class SlidingRooms : public ModelTest {};

// Each room whose furniture slides is looked at above.
TEST_F(SlidingRooms, AreAllLookedAt) {
    QZVEscapeModeModel& model = QZVEscapeModeModel::Inst();
    Start(model);
    std::vector<int> sliding;
    for (int id = 0; id <= model.GetLevelCount(); ++id) {
        const Ref<Node> room = Templates::Load(fmt::format("Prefabs/EscapeMode/Level/{}", model.GetResId(id)));
        const Ref<PrivateDoor> door = room->GetInChildren<PrivateDoor>();
        if (door && door->CoverCount() == 2) sliding.push_back(id);
    }
    std::vector<int> looked;
    for (const SlidingRoom& room : kSlidingRooms) looked.push_back(room.row);
    EXPECT_EQ(sliding, looked);
}

INSTANTIATE_TEST_SUITE_P(Rooms, DresserDepth, testing::ValuesIn(kSlidingRooms),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace lune
