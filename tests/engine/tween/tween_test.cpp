/*
 * Tests tweens on nodes, widgets and cameras by starting them, advancing simulated time and
 * comparing values at known points. A node runs one tween of a kind at a time, while different
 * kinds run side by side. Callbacks are used to show that a tween was replaced, and to fail or
 * change the tree while tweens are being advanced.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/widget.h"
#include "support/expected_error.h"
#include "support/frames.h"

namespace lune {
namespace {

TEST(Tween, TheLaterOfAKindReplacesTheEarlierAndLeavesOtherKinds) {
    const auto node = Node::Create("Node");
    Tween::Move(node, 1, {100, 0, 0}).OnFinished([] { ADD_FAILURE() << "a replaced tween finished"; });
    Tween::Rotate(node, 1, 90);
    RunSeconds(0.5f);
    // Starts from x = 50, where the first move had got to. Half a second later it is halfway to
    // (50, 40), so y is 20.
    Tween::MoveInWorld(node, 1, {50, 40, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 50, 0.01f);
    EXPECT_NEAR(node->LocalPosition().y, 20, 0.01f);
    EXPECT_EQ(node->LocalAngle(), 90);

    Tween::Stop(node, Tween::Kind::Position);
    RunSeconds(1);
    EXPECT_NEAR(node->LocalPosition().y, 20, 0.01f);
}

TEST(Tween, ReachesItsTargetOnAHiddenNodeAfterItsDelay) {
    const auto node = Node::Create("Node");
    node->SetActive(false);
    // The delay and the fade take 30 + 10 frames, matching the 24 + 16 run below. The start value
    // of 0 already applies during the delay, and the overshooting ease must still end on exactly
    // 0.25.
    Tween::Fade(node, 1 / 6.0f, 0.25f).From(0).Delay(0.5f).Ease(Easing::Back);
    RunSeconds(0.4f);
    EXPECT_EQ(node->Get<Widget>()->Alpha(), 0);
    RunFrames(16);
    EXPECT_EQ(node->Get<Widget>()->Alpha(), 0.25f);
    EXPECT_FALSE(Tween::IsRunning(node, Tween::Kind::Alpha));
}

TEST(Tween, PingPongTurnsBackWhereALoopStartsOver) {
    const auto node = Node::Create("Node");
    Tween::Rotate(node, 1, 100).PingPong();
    Tween::Move(node, 1, {100, 0, 0}).Loop();
    // A quarter into the second pass, the ping-pong has come back from 100 to 75, while the loop
    // has restarted and reached 25.
    RunSeconds(1.25f);
    EXPECT_NEAR(node->LocalAngle(), 75, 0.01f);
    EXPECT_NEAR(node->LocalPosition().x, 25, 0.01f);
}

TEST(Tween, CallbacksMayFailDestroyAndStartTweens) {
    const ExpectedError expected("broken");
    const auto first = Node::Create("First");
    const auto second = Node::Create("Second");
    Tween::Scale(first, 0, 2).OnFinished([] { throw Error("broken"); });
    Tween::Rotate(first, 9, 1);
    // Destroys a node whose nine-second rotation is still running, and starts a tween of the same
    // kind as the one just finishing.
    Tween::Scale(second, 0, 2).OnFinished([&] {
        first->Destroy();
        Tween::Scale(second, 0.1f, 3);
    });
    RunSeconds(0.2f);
    EXPECT_EQ(second->LocalScale(), Vec3(3));
}

TEST(Tween, TravelFollowsBothEndsAndZoomResizesTheCamera) {
    const auto node = Node::Create("Node");
    const auto camera = node->Add<Camera>();
    const auto from = Node::Create("From");
    const auto to = Node::Create("To");
    from->SetLocalPosition(0, 20);
    Tween::Travel(node, 1, from, to);
    Tween::Zoom(node, 1, 2);
    EXPECT_EQ(node->Position(), from->Position());
    // Moved after the tween began, yet the halfway point is x = 50, so the end is read as the
    // tween runs.
    to->SetLocalPosition(100, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(node->Position().x, 50, 0.01f);
    EXPECT_NEAR(camera->OrthographicSize(), 1.5f, 0.01f);
    // With its target gone, the tween goes on to the last position the target had.
    to->Destroy();
    RunSeconds(0.5f);
    EXPECT_EQ(node->Position(), Vec3(100, 0, 0));
    EXPECT_EQ(camera->OrthographicSize(), 2);
}

}  // namespace
}  // namespace lune
