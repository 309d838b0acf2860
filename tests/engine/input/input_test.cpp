/*
 * Checks how pointer and key input finds its node and which events follow. Picking is tested by
 * laying a contender over a base widget and asking for the node at their shared point. The Pointer
 * fixture stages one pad and writes the events it hears into a list. Input calls are queued up by
 * a test and mostly take effect when frames are run, so the order of calls and frames is part of
 * each case.
 */
#include <gmock/gmock.h>

#include "engine/input/event_listener.h"
#include "engine/widgets/controls/button.h"
#include "support/pointer.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

using testing::ElementsAre;

TEST(Picking, FollowsTheOrderOfDrawing) {
    // Base has depth 1. At equal depth the later widget wins, and a panel's own depth outweighs
    // the depths within it. The clip case leaves the centre outside its window, as that is 20 wide
    // and moved 30 aside.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Hit name="Top" depth="2"/>)", "Top"},
        {R"(<Hit name="Top" depth="1"/>)", "Top"},
        {R"(<Hit name="Top" depth="0"/>)", "Base"},
        {R"(<Panel name="Over"><Hit name="Top" depth="-5"/></Panel>)", "Top"},
        {R"(<Panel name="Under" depth="-1"><Hit name="Top" depth="5"/></Panel>)", "Base"},
        {R"(<BoxCollider name="Top"><Widget name="Face" size="50" depth="2"/></BoxCollider>)", "Top"},
        {R"(<Widget name="Faded" alpha="0"><Hit name="Top" depth="2"/></Widget>)", "Base"},
        {R"(<Panel name="Clip" clip="20" clipOffset="30 0"><Hit name="Top"/></Panel>)", "Base"},
        {R"(<Hit name="Top" depth="2" scale="0"/>)", "Base"},
        {R"(<Hit name="Top" depth="2" touch="false"/>)", "Base"},
    };
    for (const auto& [contender, winner] : cases) {
        const std::string hit = R"(<Define tag="Hit"><Widget size="100"><BoxCollider/></Widget></Define>)";
        const auto root = StageUi("");
        const auto board = Templates::Parse(R"(<Panel name="Board">)" + hit + R"(<Hit name="Base" depth="1"/>)" +
                                            contender + "</Panel>");
        Node::Instantiate(board, root);
        EXPECT_EQ(Input::NodeAt(ScreenPointOf(root))->Name(), winner) << contender;
        // Clears the stage, or the Base of this case would still lie under the point of the next.
        root->Parent()->Destroy();
    }
}

class Pointer : public testing::Test {
protected:
    Pointer() {
        EventListener& listener = EventListener::Of(mPad);
        listener.onPress.Add([this](const Ref<Node>&, bool down) { mHeard.emplace_back(down ? "press" : "release"); });
        listener.onClick.Add([this](const Ref<Node>&) { mHeard.emplace_back("click"); });
        listener.onDrag.Add(
            [this](const Ref<Node>&, Vec2 delta) { mHeard.push_back(fmt::format("drag {:.0f}", delta.x)); });
    }

    // Declared before mPoint, which is computed from it, and ready before the constructor's body
    // adds its listeners.
    Ref<Node> mPad =
        StageUi(R"(<Panel name="Board"><Widget name="Pad" size="100" at="100 0"/></Panel>)")->Require("Board/Pad");
    Vec2 mPoint = ScreenPointOf(mPad);
    std::vector<std::string> mHeard;
};

TEST_F(Pointer, AGestureWithinOneFrameGivesOneSummedDragAndReleasesWhereItBegan) {
    Input::PressPointer(mPoint);
    Input::MovePointer(mPoint + Vec2(20, 0));
    Input::ReleasePointer(mPoint + Vec2(200, 0));
    RunFrames(3);
    // The moves of 20 and then 180 arrive as one drag of 200. The pad hears the release although
    // the pointer has moved on, but no click.
    EXPECT_THAT(mHeard, ElementsAre("press", "drag 200", "release"));
}

TEST_F(Pointer, HoverBeginsAndEndsOnce) {
    EventListener::Of(mPad).onHover.Add(
        [this](const Ref<Node>&, bool over) { mHeard.emplace_back(over ? "in" : "out"); });
    // Moving from 0 to 10 stays on the pad and from 200 to 210 stays off it, so neither adds an
    // event. The final "out" comes from the cancel, with no frame run after it.
    for (const float x : {0.0f, 10.0f, 200.0f, 210.0f, 0.0f}) {
        Input::MovePointer(mPoint + Vec2(x, 0));
        RunFrames();
    }
    Input::CancelPointer();
    EXPECT_THAT(mHeard, ElementsAre("in", "out", "in", "out"));
}

TEST_F(Pointer, PicksThroughAZoomedCamera) {
    Camera::Main()->SetOrthographicSize(0.4f);
    // mPoint was worked out before the zoom, so it no longer meets the pad, while Tap starts from
    // the node and has to find it through the new camera.
    EXPECT_FALSE(Input::NodeAt(mPoint));
    Tap(mPad);
    EXPECT_THAT(mHeard, ElementsAre("press", "release", "click"));
}

TEST_F(Pointer, APressAlwaysFindsItsReleaseButThenMakesNoClick) {
    // The switches stay off after the last entry, which would stop a later press from being heard,
    // so it has to remain last.
    const std::function<void()> interruptions[] = {
        [] { Input::CancelPointer(); },
        [this] { mPad->SetActive(false); },
        [] {
            Input::SetSwitches({false, false, false, false});
        },
    };
    for (const auto& interrupt : interruptions) {
        mHeard.clear();
        mPad->SetActive(true);
        Input::PressPointer(mPoint);
        RunFrames();
        interrupt();
        Input::ReleasePointer(mPoint);
        RunFrames();
        // Whether the interruption or the later ReleasePointer brings it about, exactly one
        // release is heard.
        EXPECT_THAT(mHeard, ElementsAre("press", "release"));
    }
}

TEST_F(Pointer, TheSwitchStopsTouchesButNotTheBackKey) {
    Input::SetSwitches({false, false, false, false});
    Tap(mPad);
    EXPECT_TRUE(mHeard.empty());
    Input::PressBack();
    RunFrames();
    EXPECT_TRUE(Input::BackKeyDown());
    RunFrames();
    // The back key counts as down for a single frame.
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(Pointer, AButtonActsOnceAfterItsAnimationAndNotWhenHiddenBefore) {
    int clicks = 0;
    // A scale other than 1 shows at the end whether the press animation returns to the scale the
    // node had.
    mPad->SetLocalScale(2);
    mPad->Add<Button>()->onFinished.Add([&] { ++clicks; });
    Tap(mPad);
    Tap(mPad);
    // The second tap falls within the first one's animation, so the two together finish once, and
    // only after it has run.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(PressAnimation::IsAnyPending());
    RunSeconds(0.5f);
    EXPECT_EQ(clicks, 1);

    Tap(mPad);
    // Hiding the pad drops the pending animation, and showing it again does not revive it.
    mPad->SetActive(false);
    mPad->SetActive(true);
    EXPECT_FALSE(PressAnimation::IsAnyPending());
    RunSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mPad->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace lune
