/*
 * Exercises the node tree: hook order, destruction, cloning and transforms. HookProbe appends each
 * hook's name to a string, which the tests read and empty with Take, so every expectation covers
 * just the steps since the last one. Its onHook callback lets a test change the tree from inside a
 * hook. RunFrames advances the frames that start and update need.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "engine/reflect/class_info.h"
#include "support/expected_error.h"
#include "support/frames.h"

namespace lune {

/// Writes down its hooks, and runs `onHook` in each.
class HookProbe : public Component {
    REFLECTED(HookProbe, Component);

    std::string hooks;
    std::function<void(std::string_view)> onHook;
    Ref<Node> inside;
    Ref<Node> outside;

    // Leaves the log empty, so two calls in a row return the hooks once and then "".
    std::string Take() { return std::exchange(hooks, ""); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // Logs before calling onHook, so hooks set off by the callback land after the one that caused
    // them.
    void Note(std::string_view hook) {
        hooks.append(hook).append(" ");
        if (onHook) onHook(hook);
    }
};

// The two node references are registered as fields, which the clone test relies on to see them
// copied or redirected.
REGISTER_CLASS(HookProbe) {
    FIELD(inside);
    FIELD(outside);
}

TEST(Node, HooksFollowEffectiveActivity) {
    const auto parent = Node::Create("Parent");
    const auto child = Node::Create("Child", parent);
    // With the parent inactive, toggling the child changes nothing effective, so even create waits
    // until the parent is switched on.
    parent->SetActive(false);
    const auto probe = child->Add<HookProbe>();
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(probe->Take(), "");

    parent->SetActive(true);
    EXPECT_EQ(probe->Take(), "create enable ");
    RunFrames(2);
    EXPECT_EQ(probe->Take(), "start update update ");

    // While the component itself is disabled, switching the parent off and on adds no hooks.
    probe->SetEnabled(false);
    parent->SetActive(false);
    parent->SetActive(true);
    probe->SetEnabled(true);
    EXPECT_EQ(probe->Take(), "disable enable ");

    // The Ref is dead once the node is destroyed, but the object stays in memory until the frame
    // ends, so a raw pointer can still read the log.
    HookProbe* const untilFrameEnd = probe.Get();
    parent->Destroy();
    EXPECT_EQ(untilFrameEnd->Take(), "disable destroy ");
}

TEST(Node, HooksStayBalancedWhenOneSwitchesTheTree) {
    const auto parent = Node::Create("Parent");
    parent->SetActive(false);
    const auto first = Node::Create("First", parent)->Add<HookProbe>();
    const auto second = Node::Create("Second", parent)->Add<HookProbe>();
    // Switching the parent off from the first probe's enable disables that probe at once. The
    // second has been created by then but never enabled, so it gets no disable either.
    first->onHook = [&](std::string_view hook) {
        if (hook == "enable") parent->SetActive(false);
    };
    parent->SetActive(true);
    EXPECT_EQ(first->Take(), "create enable disable ");
    EXPECT_EQ(second->Take(), "create ");
}

TEST(Node, AnErrorOrADestructionInAHookLeavesTheFrameRunning) {
    const auto thrower = Node::Create("Thrower")->Add<HookProbe>();
    const auto victim = Node::Create("Victim")->Add<HookProbe>();
    const auto witness = Node::Create("Witness")->Add<HookProbe>();
    thrower->onHook = [&](std::string_view hook) {
        if (hook != "update") return;
        victim->GetNode()->Destroy();
        // The handle died with the node on the line above, so this access throws the expected
        // error out of the update hook. The witness must still get its own update.
        victim->Take();
    };
    const ExpectedError expected("dead reference to a HookProbe");
    RunFrames();
    EXPECT_EQ(witness->Take(), "create enable start update ");
}

TEST(Node, DestructionIsImmediateForTheTreeAndForHandles) {
    const auto parent = Node::Create("Parent");
    const auto child = Node::Create("Child", parent);
    const auto grandchild = Node::Create("Grandchild", child);
    const auto id = child->InstanceId();
    // A plain reference bypasses the handle's check, so the calls below reach the destroyed node
    // itself, which must refuse them.
    Node& untilFrameEnd = *child;
    child->Destroy();
    EXPECT_THROW(untilFrameEnd.SetParent(parent), Error);
    EXPECT_THROW(untilFrameEnd.SetSiblingIndex(0), Error);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(grandchild);
    RunFrames();
    EXPECT_THROW(child->Name(), Error);
    EXPECT_THROW(Ref<Node>()->Name(), Error);
    EXPECT_THROW(parent->Child(0), Error);
    EXPECT_GT(Node::Create("Next")->InstanceId(), id);
}

TEST(Node, ACloneRefersToItsOwnPartsAndSharesTheRest) {
    const auto stranger = Node::Create("Stranger");
    const auto original = Node::Create("Original");
    const auto probe = original->Add<HookProbe>();
    probe->inside = Node::Create("Part", original);
    probe->outside = stranger;

    // A reference to a node inside the original is redirected to the matching node in the copy;
    // one to a node outside is kept as it is.
    const auto copy = Node::Instantiate(original, stranger);
    EXPECT_EQ(copy->Get<HookProbe>()->inside, copy->Require("Part"));
    EXPECT_EQ(copy->Get<HookProbe>()->outside, stranger);
    EXPECT_EQ(copy->Get<HookProbe>()->Take(), "create enable ");
}

TEST(Node, ReparentingKeepsTheWorldPose) {
    const auto turned = Node::Create("Turned");
    turned->SetLocalPosition(10, 0);
    turned->SetLocalAngle(90);
    turned->SetLocalScale(2);
    const auto node = Node::Create("Node");
    node->SetLocalPosition(10, 8);

    node->SetParent(turned);
    // World (10, 8) lies (0, 8) from the parent; turning back by 90 degrees gives (8, 0), and
    // dividing by the scale of 2 gives (4, 0).
    EXPECT_NEAR(node->LocalPosition().x, 4, 1e-4);
    EXPECT_NEAR(node->Position().y, 8, 1e-4);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(node->Angle(), 0);

    turned->SetLocalPosition(0, 0);
    EXPECT_NEAR(node->Position().x, 0, 1e-4);
    // The node is already a child of turned, so this would close a cycle.
    EXPECT_THROW(turned->SetParent(node), Error);
}

TEST(Node, AScaleOfZeroNeverYieldsNaN) {
    const auto hidden = Node::Create("Hidden");
    hidden->SetLocalScale(0);
    const auto node = Node::Create("Node");
    node->SetLocalPosition(3, 4);
    node->SetParent(hidden);
    // No local position under a scale of zero can reach (7, 7), so the local (3, 4) is kept and
    // shows again once the scale returns.
    node->SetPosition({7, 7, 0});
    EXPECT_EQ(hidden->WorldToLocal({1, 1, 0}), Vec3(0));

    hidden->SetLocalScale({1, 1, 0});
    EXPECT_EQ(node->Position(), Vec3(3, 4, 0));
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

}  // namespace lune
