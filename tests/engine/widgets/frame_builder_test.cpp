/*
 * Checks what FrameBuilder turns a UI tree into: the order of draw calls, their render queues, and
 * what is left out. Stage builds a tree from markup, and Build runs the builder on it at the
 * layout's own size. DrawnXs and Queues each build afresh and reduce the result to plain numbers,
 * so changes to the tree between calls show up in the next expectation. The builder is kept across
 * those calls, so the tests also cover what it remembers from earlier frames.
 */
#include "engine/widgets/frame_builder.h"

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/widgets/render_queue_modifier.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

using testing::ElementsAre;

/// Hands its queue to one renderer.
struct Follower : RenderQueueModifier {
    // Joins the modifiers of the panel that owns the widget, so the widget must already be under a
    // panel.
    Follower(Ref<Widget> widget, Ref<Renderer> renderer) : mWidget(widget), mRenderer(renderer) {
        Join(*widget->GetPanel());
    }
    const Widget* Target() const override { return mWidget.Get(); }
    void ModifyRenderQueue(int queue) override { mRenderer->SetRenderQueue(queue); }

    Ref<Widget> mWidget;
    Ref<Renderer> mRenderer;
};

/// Each `<Dot x>` and `<Mesh x>` is a tiny quad that the tests tell by its x.
class FrameBuilderTest : public testing::Test {
protected:
    void Stage(const std::string& elements) {
        mRoot = Node::Instantiate(Templates::Parse(R"(<UIRoot name="Root">
            <Define tag="Dot" x="0"><TextureWidget solid="true" size="1" pivot="BottomLeft" at="${x} 0"/></Define>
            <Define tag="Mesh" x="0"><MeshRenderer at="${x} 0"/></Define>
            <Camera name="Camera"/>)" + elements + "</UIRoot>"));
        // The markup gives the renderers no mesh, so each gets a unit quad with its first corner
        // at its origin, like the dots with their bottom left pivot.
        for (const auto& mesh : mRoot->GetAllInChildren<MeshRenderer>()) {
            mesh->SetMesh({{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}}, {0, 1, 2, 0, 2, 3});
        }
    }

    const DrawList& Build() { return mBuilder.Build(768, 1364); }

    // Lists the quads in drawing order by the x from the markup. Each quad takes six indices, and
    // the first points at its left edge. The layout is 768 wide with its origin in the middle, so
    // subtracting 384 turns a vertex at 391 back into 7.
    std::vector<int> DrawnXs() {
        const DrawList& list = Build();
        std::vector<int> xs;
        for (const DrawCall& call : list.calls) {
            for (std::uint32_t i = 0; i < call.indexCount; i += 6) {
                xs.push_back(std::lround(list.vertices[list.indices[call.firstIndex + i]].position.x) - 384);
            }
        }
        return xs;
    }

    std::vector<int> Queues() {
        std::vector<int> queues;
        for (const DrawCall& call : Build().calls) queues.push_back(call.renderQueue);
        return queues;
    }

    Ref<Node> mRoot;
    FrameBuilder mBuilder;
};

TEST_F(FrameBuilderTest, DrawsByPanelDepthThenDepthThenTreeOrder) {
    // The numbers give the expected order. Panel depth outweighs widget depth, so 7 comes last
    // despite its -9, and the nested panel is drawn after the one around it although both have
    // depth 1.
    Stage(R"(<Panel name="High" depth="2"><Dot name="A" x="7" depth="-9"/></Panel>
        <Panel name="Low" depth="1">
          <Panel name="Inner" depth="1"><Dot name="A" x="6"/></Panel>
          <Dot name="A" x="5" depth="1"/><Dot name="B" x="2"/><Mesh name="C" x="3"/><Dot name="D" x="4"/>
        </Panel>
        <Dot name="Stray" x="1"/>)");
    EXPECT_THAT(DrawnXs(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(mRoot->Require<Panel>("Low")->DrawCallCount(), 1);

    mRoot->Require<Panel>("High")->SetDepth(0);
    mRoot->Require("Low/D")->SetSiblingIndex(0);
    mRoot->Require("Low/Inner")->Destroy();
    mRoot->Require("Low/A")->SetActive(false);
    mRoot->Require<Widget>("Stray")->SetEnabled(false);
    // High now has the lowest depth and leads, D has moved ahead of B, and the removed, inactive
    // and disabled items are gone.
    EXPECT_THAT(DrawnXs(), ElementsAre(7, 4, 2, 3));
}

TEST_F(FrameBuilderTest, AlphaMultipliesDownAndWhatCannotBeSeenIsDropped) {
    // Only the first mesh can be seen: the others have zero alpha, zero scale, or lie at 60 where
    // the clip of 100 ends at 50.
    Stage(R"(<Panel name="Board" alpha="0.5" clip="100">
        <Widget name="Group" color="#ff000080"><Node name="Plain"><Mesh name="Shown" x="1"/></Node></Widget>
        <Widget name="Faded" alpha="0"><Dot name="A" x="2"/></Widget>
        <Node name="Flat" scale="0"><Dot name="A" x="3"/></Node>
        <Dot name="Clipped" x="60"/></Panel>)");
    EXPECT_THAT(DrawnXs(), ElementsAre(1));
    // 0.5 times 128/255 is about 0.25, or 64 of 255, and the colour channels are multiplied by it
    // as well. The group's red isn't passed down, only its alpha.
    EXPECT_EQ(Build().vertices.at(0).color, (Rgba{64, 64, 64, 64}));
    EXPECT_NEAR(Visual::TreeAlpha(*mRoot->Require("Board/Group/Plain")), 0.25f, 0.01f);
}

TEST_F(FrameBuilderTest, ModifiersTakeTheQueuesRightAfterTheirTarget) {
    Stage(R"(<Panel name="Board">
          <Mesh name="First" x="2"/><Dot name="Target" x="1"/><Dot name="Later" x="4"/><Mesh name="Second" x="3"/>
        </Panel>
        <Panel name="Next"><Dot name="A" x="5"/></Panel>)");
    const auto panel = mRoot->Require<Panel>("Board");
    const auto target = mRoot->Require<Widget>("Board/Target");
    // Outlives the inner block, whereas the second follower is destroyed there and must drop out
    // of the panel's list.
    Follower first(target, mRoot->Require<Renderer>("Board/First"));
    {
        Follower second(target, mRoot->Require<Renderer>("Board/Second"));
        EXPECT_THAT(DrawnXs(), ElementsAre(1, 2, 3, 4, 5)) << "already in the first frame";
        // The target takes 3000, its two followers 3001 and 3002, and the later dot moves up to
        // 3003. The next panel starts two past the first free queue, at 3006.
        EXPECT_THAT(Queues(), ElementsAre(3000, 3001, 3002, 3003, 3006));
        EXPECT_THAT(panel->FindModifiers(0), ElementsAre(&first, &second));
        EXPECT_THAT(panel->FindModifiers(1), ElementsAre());
    }
    EXPECT_THAT(panel->mRQModifier, ElementsAre(&first));

    target->SetAlpha(0);
    Build();
    EXPECT_EQ(panel->mAddRenderQueue, 0);
    // The modifier isn't called for a hidden target, so the renderer keeps the number from the
    // last build that showed it.
    EXPECT_EQ(first.mRenderer->RenderQueue(), 3001) << "a hidden target leaves the queue as it was";
}

TEST_F(FrameBuilderTest, QueueModesAdvanceTheRunningQueue) {
    // The differing shaders keep the two dots from merging into one call. The string also closes
    // the panel it is placed in.
    const std::string twoCalls = R"(<Dot name="A"/><Dot name="B" shader="Unlit/Transparent ColoredGray"/></Panel>)";
    Stage(R"(<Panel name="EmptyAutomatic"/><Panel name="EmptyFixed" queueMode="StartAt" startingQueue="5000"/>)"
          R"(<Panel name="Automatic">)" +
          twoCalls + R"(<Panel name="StartAt" queueMode="StartAt" startingQueue="3100">)" + twoCalls +
          R"(<Panel name="AfterStartAt">)" + twoCalls +
          R"(<Panel name="Explicit" queueMode="Explicit" startingQueue="3200">)" + twoCalls +
          R"(<Panel name="Behind" queueMode="Explicit" startingQueue="10">)" + twoCalls + R"(<Panel name="Last">)" +
          twoCalls);
    // An empty automatic panel still moves the running queue from 3000 to 3002, but the empty
    // fixed one doesn't pull it to 5000. Explicit puts both calls in one queue, so Last starts at
    // 3203. The panel at 10 is drawn first and doesn't set the running queue back.
    EXPECT_THAT(Queues(), ElementsAre(10, 10, 3002, 3003, 3100, 3101, 3104, 3105, 3200, 3200, 3203, 3204));
}

TEST_F(FrameBuilderTest, ASecondCameraShowsItsOwnNodesOnTop) {
    Stage(R"(<Camera name="Overlay" depth="1" size="0.5" at="300 0"><Mesh name="Band" x="10"/></Camera>
        <Panel name="Board"><Dot name="A" x="10"/></Panel>)");
    mRoot->Require("Camera")->SetLocalPosition(4, 0);
    // Moving the main camera by 4 shifts the dot from 10 to 6. The overlay's size of 0.5 doubles
    // its band's 10 to 20, and its own offset of 300 cancels out because the band is its child.
    EXPECT_THAT(DrawnXs(), ElementsAre(6, 20));
}

TEST_F(FrameBuilderTest, ForgetsAComponentThatWasDestroyedWhileDisabled) {
    Stage(R"(<Panel name="Off" enabled="false"><Dot name="A" x="1"/></Panel>)");
    EXPECT_THAT(DrawnXs(), ElementsAre());
    // Destroys the panel component, not its node. The dot stays, and without that disabled panel
    // around it, it is drawn.
    mRoot->Require<Panel>("Off")->Destroy();
    EXPECT_THAT(DrawnXs(), ElementsAre(1));
}

}  // namespace
}  // namespace lune
