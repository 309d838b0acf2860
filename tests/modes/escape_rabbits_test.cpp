#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/sprite.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/room/clue_scale_with_hint.h"
#include "modes/escape/room/em_round.h"
#include "play/nodes.h"
#include "play/session.h"
#include "support/drawn_span.h"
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
/// How close to the speaker, in UI units, the tip of the bubble's tail comes, from either side of her outline.
constexpr float kTailReach = 40;
/// What the hint board draws in a room where nobody lives.
constexpr const char* kBoardsOwnRabbit = "esc_boy";
/// The pictures that show a rabbit of the family.
const std::set<std::string> kRabbitPictures = {"esc_girl", "esc_boy", "esc_bed", "esc_tub"};

/// The pictures with a rabbit in them that are on show below a node.
std::vector<Ref<Sprite>> RabbitsShown(const Node& under) {
    std::vector<Ref<Sprite>> shown;
    for (const Ref<Sprite>& sprite : under.GetAllInChildren<Sprite>()) {
        if (play::IsVisible(*sprite->GetNode()) && kRabbitPictures.contains(sprite->SpriteName())) {
            shown.push_back(sprite);
        }
    }
    return shown;
}

std::set<std::string> NamesOf(const std::vector<Ref<Sprite>>& sprites) {
    std::set<std::string> names;
    for (const Ref<Sprite>& sprite : sprites) names.insert(sprite->SpriteName());
    return names;
}

std::vector<std::string> PathsOf(const std::vector<Ref<Sprite>>& sprites) {
    std::vector<std::string> paths;
    for (const Ref<Sprite>& sprite : sprites) paths.push_back(play::ScriptPath(*sprite->GetNode()));
    return paths;
}

/// How far apart two boxes lie across the screen; below 0 when they overlap in x.
float Apart(const Rect& a, const Rect& b) {
    return std::max(a.min.x - b.max.x, b.min.x - a.max.x);
}

TEST(EscapeRabbits, TheHintBoardDrawsTheRabbitOfTheRoomAndSheSaysEveryTalkingClue) {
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
        const std::vector<Ref<Sprite>> inRoom = RabbitsShown(room->Owner());
        if (expected->drawnIn.empty()) {
            EXPECT_THAT(inRoom, testing::IsEmpty());
        } else {
            EXPECT_THAT(NamesOf(inRoom), testing::Contains(expected->drawnIn));
        }

        game.Play("tap EscapeMode/Front/HintBtn\n expect visible EscapeMode/HintBoard = yes");
        EXPECT_EQ(game.Query("text EscapeMode/HintBoard/Rabbit"),
                  expected->rabbit.empty() ? kBoardsOwnRabbit : "esc_" + expected->rabbit);
        game.Play("tap EscapeMode/HintBoard/CloseBtn");

        // A talking clue is said by the rabbit who lives in the room: she stays where she is, the only rabbit on
        // show, drawn over the mask that darkens the rest, and the bubble's tail reaches out to her.
        const Node& board = Boards().GetUI("EscapeMode")->Owner();
        for (const Ref<ClueScaleWithHint>& clue : room->Owner().GetAllInChildren<ClueScaleWithHint>()) {
            SCOPED_TRACE(clue->Owner().Name());
            const std::string path = fmt::format("EscapeMode/{}/{}", room->Owner().Name(), clue->Owner().Name());
            ASSERT_EQ(inRoom.size(), 1u);
            const Ref<Sprite> speaker = inRoom.front();
            const int depth = speaker->Depth();
            game.Play(fmt::format("tap {}/Face\n wait 0.5", path));

            EXPECT_THAT(PathsOf(RabbitsShown(board)), testing::ElementsAre(play::ScriptPath(*speaker->GetNode())));
            EXPECT_EQ(speaker->SpriteName(), "esc_" + expected->rabbit);
            const auto mask = DrawnSpan({play::RequireNode(path + "/Mask")});
            const auto lit = DrawnSpan({speaker->GetNode()});
            ASSERT_TRUE(mask && lit);
            EXPECT_GT(lit->first, mask->second) << "the speaker is drawn under the mask";

            const Rect tail = play::UiRectOf(*play::RequireNode(path + "/Speech/Bubble/Tail"));
            const Rect rabbit = play::UiRectOf(*speaker->GetNode());
            EXPECT_GT(tail.Center().y, rabbit.min.y);
            EXPECT_LT(tail.Center().y, rabbit.max.y);
            EXPECT_THAT(Apart(tail, rabbit), testing::AllOf(testing::Gt(-kTailReach), testing::Lt(kTailReach)));

            game.Play(fmt::format("tap {}/Face\n wait 0.5", path));
            EXPECT_EQ(speaker->Depth(), depth) << "the speaker stays lifted over what stands in front of her";
        }
    }
}

}  // namespace
}  // namespace lune
