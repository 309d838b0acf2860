/*
 * Runs the animation, counter, grid and skin helpers on small scenes staged from markup and checks
 * the positions, scales, texts and child counts they leave. A test stages its tree with StageUi,
 * starts an effect, and moves time on with RunSeconds before it looks. Several waits are chosen to
 * end in the middle of an animation and others well past its end, so a changed duration in a
 * helper can call for new waits here.
 */
#include <gtest/gtest.h>

#include "core/event.h"
#include "engine/animation/skeleton.h"
#include "engine/collision/box_collider.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "support/frames.h"
#include "support/ui_stage.h"
#include "ui/widgets/comm_animation.h"
#include "ui/widgets/diamond_node.h"
#include "ui/widgets/grid_helper.h"
#include "ui/widgets/spine_helper.h"
#include "ui/widgets/sprite_shader.h"

namespace lune {
namespace {

TEST(CommAnimation, ASecondPopInStillEndsAtTheRestScale) {
    const auto node = StageUi("<Node name='Frame' scale='2'/>")->Require("Frame");
    QZVCommAnimation::CommAppearanceAni(node);
    RunSeconds(0.3f);
    // By now the first pop-in has run for 0.3 seconds and may hold the node at a passing scale. If
    // the second call took that for the rest scale, the node would not end at 2.
    QZVCommAnimation::CommAppearanceAni(node);
    RunSeconds(1);
    EXPECT_EQ(node->LocalScale(), Vec3(2, 2, 0));
}

TEST(CommAnimation, AChainOfFillsSharesItsDuration) {
    const auto bar = StageUi("<Meter name='Bar'/>")->Require<ProgressBar>("Bar");
    int calls = 0;
    // The bar goes from 0.5 to 1 and then from 0 to 0.3, in 2 seconds altogether. With an equal
    // share of 1 second for both, half a second in is the middle of the first fill: 0.5 + 0.5 *
    // 0.5 = 0.75.
    QZVCommAnimation::ProgressAnimation(bar, {0.5f, 0}, {1, 0.3f}, 2, [&] { ++calls; });
    RunSeconds(0.5f);
    EXPECT_NEAR(bar->Value(), 0.75f, 0.02f);
    RunSeconds(1.6f);
    EXPECT_EQ(bar->Value(), 0.3f);
    // The callback belongs to the whole chain, so two fills still make one call.
    EXPECT_EQ(calls, 1);
    // One start without an end: lists of different lengths are refused.
    EXPECT_THROW(QZVCommAnimation::ProgressAnimation(bar, {0}, {}, 1), Error);
}

TEST(CommAnimation, AVipNumberHopsStraightUpFromWhereItRests) {
    const auto root = StageUi("<Node name='Badge'><Sprite name='Disc'/><Label name='Tier' at='-50 6'/></Node>");
    const auto number = root->Require("Badge/Tier");
    const auto disc = root->Require("Badge/Disc");
    const Vec3 rest = number->LocalPosition();
    QZVCommAnimation::VipNumIdleAni(number, rest, disc);

    float highest = rest.y;
    // 66 steps of a sixtieth make 1.1 seconds. Going frame by frame catches the top of the hop,
    // which a single long step would skip, and shows any sideways drift on the way.
    for (int frame = 0; frame < 66; ++frame) {
        RunSeconds(1 / 60.0f);
        EXPECT_EQ(number->LocalPosition().x, rest.x) << frame;
        highest = std::max(highest, number->LocalPosition().y);
    }
    EXPECT_NEAR(highest, rest.y + 20, 0.01f);
    EXPECT_EQ(number->LocalPosition(), rest);
    EXPECT_EQ(number->LocalScale(), Vec3(1));
    EXPECT_EQ(disc->LocalScale(), Vec3(1));
}

TEST(CommAnimation, AFlightLeavesItsListAndNoCopyBehind) {
    const auto root = StageUi(R"(<ScrollView name="List"><Panel clip="100 100" depth="4"/>
                                   <Sprite name="Gem" sprite="diamond" active="false"/></ScrollView>)");
    const auto gem = root->Require("List/Gem");
    const Vec3 goal(0.5f, 0.8f, 0);
    Vec3 landedAt(0);
    // The callback looks up the flying copy by its path, so the copy must still exist when the
    // callback runs and may go only afterwards.
    QZVCommAnimation::CollectEffect(gem, gem->Position(), goal, 0.9f, {100, 0, 0},
                                    [&] { landedAt = root->Require("Flight/Gem")->Position(); });
    // One above the list's own panel, which has depth 4, so that the copy is drawn over the list.
    EXPECT_EQ(root->Require<Panel>("Flight")->Depth(), 5);
    RunSeconds(1);
    EXPECT_LT(glm::distance(landedAt, goal), 1e-5f);
    // The one child left is the list; the flight's own node is gone.
    EXPECT_EQ(root->ChildCount(), 1);

    const auto cutShort = root->Add<Component>()->StartTask(QZVCommAnimation::CollectEffect2(gem, {}, goal, 1, {}));
    RunSeconds(0.5f);
    // Stopped halfway, the task never reaches its end, so the copy has to be cleared away by the
    // stop itself.
    cutShort.Stop();
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST(DiamondCounter, BumpsOnlyForANewBalanceAndEndsOnTheLastOne) {
    const auto root = StageUi("<DiamondNode name='Gems' mDiamondLabel='Label'><Label name='Label'/></DiamondNode>");
    const auto counter = root->Require<DiamondNode>("Gems");
    const auto label = root->Require<Label>("Gems/Label");
    counter->UpdateDiamond(false, 100);

    // The label already stands at 100, so this event brings nothing new and must not start a bump.
    QZVEvent::DiamondChangeEvent.Raise(90, 100);
    RunSeconds(0.05f);
    EXPECT_EQ(label->Owner().LocalScale(), Vec3(1));

    QZVEvent::DiamondChangeEvent.Raise(100, 150);
    RunSeconds(0.05f);
    EXPECT_GT(label->Owner().LocalScale().x, 1);
    // The bump has begun but the text is still the old balance; the new one appears later in the
    // same animation.
    EXPECT_EQ(label->Text(), "100");
    RunSeconds(0.3f);
    EXPECT_EQ(label->Text(), "150");
    RunSeconds(1);

    // Spent back to what the label still shows while a bump is on its way to the newer balance.
    QZVEvent::DiamondChangeEvent.Raise(150, 200);
    RunSeconds(0.1f);
    // Skipping this event because the label already reads 150 would let the earlier bump finish on
    // 200.
    QZVEvent::DiamondChangeEvent.Raise(200, 150);
    RunSeconds(1);
    EXPECT_EQ(label->Text(), "150");
}

TEST(GridHelper, FillsPagesAndGivesTouchesToTheCentredOne) {
    const auto root = StageUi(R"(<Widget name="Item" size="100 80" active="false"><BoxCollider/></Widget>
        <ScrollView name="List" movement="Horizontal"><Panel clip="300 160"/>
          <Grid name="Grid"><CenterOnChild/></Grid></ScrollView>)");
    QZVGridHelper grid;
    grid.Init(root->Require<Grid>("List/Grid"), root->Require("Item"), {}, {}, {-100, 40}, 2, 3);
    grid.AddElement(7);
    // Page 0, row 1, column 2. From the first cell at (-100, 40), two columns of 100 and one row
    // of 80 give (100, -40).
    EXPECT_EQ(grid.GetElement(0, 1, 2)->LocalPosition(), Vec3(100, -40, 0));
    // A page holds 2 * 3 = 6 elements, so the seventh opens a second page.
    EXPECT_EQ(grid.GetElement(6), root->Require("List/Grid/Page1/item6"));
    EXPECT_THROW(grid.GetElement(7), Error);

    RunSeconds(1);
    grid.CenterOn(1);
    // This call comes before the move to page 1 has had any time to run, and it does not turn the
    // grid back: page 1 is still the current one below.
    grid.CenterOn(0);
    RunSeconds(2);
    EXPECT_EQ(grid.GetCurrentPage(), 1);
    // Element 5 is the last of page 0 and element 6 the first of page 1, so the two lie on either
    // side of the page border.
    EXPECT_FALSE(grid.GetElement(5)->Get<BoxCollider>()->IsEnabled());
    EXPECT_TRUE(grid.GetElement(6)->Get<BoxCollider>()->IsEnabled());

    // This was the only element of the second page, so the page goes with it.
    grid.RemoveElement(6);
    grid.RemoveElement(2);
    EXPECT_EQ(grid.GetPageCount(), 1);
    // The cell of row 1, column 0, which is that of index 3; the cell of index 2 would be (100,
    // 40).
    EXPECT_EQ(root->Require("List/Grid/page0/item2")->LocalPosition(), Vec3(-100, -40, 0));

    const auto still = StageUi("<Grid name='Still'/>");
    QZVGridHelper fixed;
    fixed.Init(still->Require<Grid>("Still"), root->Require("Item"), {}, {}, {0, 0}, 1, 1);
    fixed.AddElement(2);
    // Two pages of one element, but no scroll view or CenterOnChild to move them, so the current
    // page stays 0.
    fixed.CenterOn(1);
    EXPECT_EQ(fixed.GetCurrentPage(), 0);
}

TEST(Reskinning, ASpriteTurnsGrayAndASlotTakesATexture) {
    const auto root =
        StageUi("<QZVSpriteShader name='Icon' sprite='star'/><Skeleton name='Light' file='diamond_light'/>");
    const auto icon = root->Require<QZVSpriteShader>("Icon");
    icon->SetGray();
    EXPECT_EQ(icon->GetMaterial()->GetShader(), Shader::Gray);
    icon->SetNormal();
    EXPECT_EQ(icon->GetMaterial(), nullptr);

    Slot* slot = root->Require<Skeleton>("Light")->FindSlot("glow");
    const TexturePtr texture = Texture::Create(4, 4);
    // The slot yields no mesh attachment but does yield a region one, and that one ends up in the
    // slot with the new texture.
    EXPECT_EQ(QZVSpineHelper::CreateMeshAttachmentByTexture(slot, texture), nullptr);
    EXPECT_NE(QZVSpineHelper::CreateRegionAttachmentByTexture(slot, texture), nullptr);
    EXPECT_EQ(slot->GetAttachment()->region.texture, texture);
}

}  // namespace
}  // namespace lune
