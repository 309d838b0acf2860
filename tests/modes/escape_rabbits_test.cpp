#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "engine/widgets/sprite.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/room/clue_scale_with_hint.h"
#include "modes/escape/room/em_round.h"
#include "play/session.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

/// Who lives in each room, by the room's template number, and the picture that draws them there: a standing rabbit, or
/// the furniture that they lie in. "" where nobody does.
struct RoomRabbit {
    int room;
    std::string rabbit;
    std::string drawnIn;
};
const RoomRabbit kRoomRabbits[] = {
    {1, "girl", "esc_girl"},
    {2, "boy", "esc_boy"},
    {3, "girl", "esc_girl"},
    {4, "boy", "esc_boy"},
    {5, "girl", "esc_bed"},
    {6, "boy", "esc_tub"},
    {7, "girl", "esc_girl"},
    {8, "girl", "esc_girl"},
    {9, "boy", "esc_boy"},
    {10, "", ""},
    {11, "girl", "esc_girl"},
    {12, "boy", "esc_boy"},
    {13, "girl", "esc_girl"},
    {14, "", ""},
    {15, "girl", "esc_girl"},
    {16, "boy", "esc_boy"},
    {17, "girl", "esc_girl"},
    {18, "boy", "esc_boy"},
    {19, "girl", "esc_girl"},
    {20, "boy", "esc_boy"},
    {21, "", ""},
    {22, "girl", "esc_girl"},
    {23, "girl", "esc_girl"},
};
/// What the hint board draws in a room where nobody lives.
constexpr const char* kBoardsOwnRabbit = "esc_boy";
/// The pictures that show a rabbit of the family.
const std::set<std::string> kRabbitPictures = {"esc_girl", "esc_boy", "esc_bed", "esc_tub"};

/// The pictures with a rabbit in them that are on show below a node.
std::set<std::string> RabbitsShown(const Node& under) {
    std::set<std::string> shown;
    for (const Ref<Sprite>& sprite : under.GetAllInChildren<Sprite>()) {
        if (sprite->GetNode()->IsActive() && kRabbitPictures.contains(sprite->SpriteName())) {
            shown.insert(sprite->SpriteName());
        }
    }
    return shown;
}

TEST(EscapeRabbits, TheHintBoardAndEveryTalkingClueDrawTheRabbitOfTheRoomOnShow) {
    play::Session game;
    game.Play(
        "set FINISH_LEVEL 50\n set PlayerDiamond 2000\n set EMNeedGuide 0\n start\n reach MainView\n"
        "tap MainView/FindModeBtn\n tap SelectMode/Board/Escape\n await EscapeMode");
    QZVEscapeModeModel& riddles = QZVEscapeModeModel::Inst();
    ASSERT_EQ(riddles.GetLevelCount() + 1, static_cast<int>(std::size(kRoomRabbits)));

    for (int id = 0; id <= riddles.GetLevelCount(); ++id) {
        if (id > 0) game.Play("call EscapeMode NextRound\n wait 0.5");
        const auto expected = std::ranges::find(kRoomRabbits, riddles.GetResId(id), &RoomRabbit::room);
        ASSERT_NE(expected, std::end(kRoomRabbits)) << riddles.GetResId(id);
        SCOPED_TRACE(fmt::format("room {}", expected->room));
        const Ref<EMRound> room = Boards().GetUI("EscapeMode")->Owner().GetInChildren<EMRound>();
        ASSERT_TRUE(room);

        // The table says what the room itself shows.
        const std::set<std::string> inRoom = RabbitsShown(room->Owner());
        if (expected->drawnIn.empty()) {
            EXPECT_THAT(inRoom, testing::IsEmpty());
        } else {
            EXPECT_THAT(inRoom, testing::Contains(expected->drawnIn));
        }

        game.Play("tap EscapeMode/Front/HintBtn\n expect visible EscapeMode/HintBoard = yes");
        EXPECT_EQ(game.Query("text EscapeMode/HintBoard/Rabbit"),
                  expected->rabbit.empty() ? kBoardsOwnRabbit : "esc_" + expected->rabbit);
        game.Play("tap EscapeMode/HintBoard/CloseBtn");

        for (const Ref<ClueScaleWithHint>& clue : room->Owner().GetAllInChildren<ClueScaleWithHint>()) {
            SCOPED_TRACE(clue->Owner().Name());
            const std::string face = fmt::format("EscapeMode/{}/{}/Face", room->Owner().Name(), clue->Owner().Name());
            game.Play(fmt::format("tap {}\n wait 0.5", face));
            EXPECT_THAT(RabbitsShown(clue->Owner()), testing::ElementsAre("esc_" + expected->rabbit));
            game.Play(fmt::format("tap {}\n wait 0.5", face));
        }
    }
}

}  // namespace
}  // namespace lune
