/*
 * Stages a view with rows in it, moves it by drag, wheel, jump or centring, and checks the
 * positions and events that follow. The position grows as the content moves up towards its end.
 * Drags and centring need frames to settle, while jumps refill a recycled list at once. The table
 * test stands apart and uses no view.
 */
#include <gmock/gmock.h>

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/center_on_child.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/recycled_list.h"
#include "engine/widgets/controls/scroll_view.h"
#include "support/pointer.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A view 300 high around `holder`, which has four buttons 100 high.
Ref<ScrollView> StageView(const std::string& holder, const std::string& attributes, const std::string& extra = "") {
    // The doubled braces leave the formatter as single ones, so that the template's own loop fills
    // in n.
    const auto root = StageUi(fmt::format(
        R"(<Panel name="Board"><ScrollView name="View"><Panel clip="300"/><{0} name="Rows" at="0 100" {1}>{2}
             <Each n="0 1 2 3"><Widget name="${{n}}" size="300 100"><Button/></Widget></Each>
           </{0}></ScrollView></Panel>)",
        holder, attributes, extra));
    RunFrames();
    return root->Require<ScrollView>("Board/View");
}

TEST(ScrollView, DraggingARowScrollsInsteadOfClickingAndSpringsBackFromTheEnd) {
    const auto view = StageView("Grid", R"(arrangement="Vertical")");
    const auto row = view->Owner().Require("Rows/1");
    row->Get<Button>()->onFinished.Add([] { ADD_FAILURE() << "clicked"; });
    // Four rows are 400 high in a view of 300, which leaves 100; dragging up by 40 then leaves 60.
    EXPECT_NEAR(view->LengthBeyondEnd(), 100, 0.01f);
    DragFrom(row, {0, 40}, 0.5f);
    EXPECT_NEAR(view->Position(), 40, 0.1f);
    EXPECT_NEAR(view->LengthBeyondEnd(), 60, 0.1f);
    // From 40 this drag leads far past the end at 100, where the remaining length turns negative
    // until the view springs back.
    DragFrom(row, {0, 300});
    EXPECT_GT(view->Position(), 100);
    EXPECT_LT(view->LengthBeyondEnd(), 0);
    RunSeconds(2);
    EXPECT_NEAR(view->Position(), 100, 0.01f);
    EXPECT_NEAR(view->LengthBeyondEnd(), 0, 0.01f);

    Input::MovePointer(ScreenPointOf(row));
    Input::TurnWheel(3);
    RunSeconds(1);
    EXPECT_NEAR(view->Position(), 0, 0.01f);
    EXPECT_NEAR(view->Owner().LocalPosition().y, 0, 0.01f);
}

TEST(ScrollView, CentringFinishesOnceEvenWhenHiddenOnTheWay) {
    const auto view = StageView("Grid", R"(arrangement="Vertical")", "<CenterOnChild/>");
    const auto centring = view->Owner().Require<CenterOnChild>("Rows");
    // Lets any centring from the start end before the handler is added, so that it is not counted.
    RunSeconds(1);
    int finished = 0;
    centring->onFinished.Add([&] { ++finished; });
    centring->CenterOn(view->Owner().Require("Rows/3"));
    // After two frames the move is still under way. Hiding the view must end it at once, with the
    // row in its final place, as no further frame runs.
    RunFrames(2);
    view->Owner().SetActive(false);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(centring->Centered()->Position().y, 0, 1e-4f);
}

TEST(RecycledList, FillsOnlyTheItemsOfItsRangeAndOnlyAsTheyComeIntoView) {
    const auto view = StageView("RecycledList", R"(itemSize="100")");
    const auto list = view->Owner().Require<RecycledList>("Rows");
    std::vector<int> filled;
    list->onInitializeItem.Add([&](const Ref<Node>& row, int, int index) {
        EXPECT_EQ(row->LocalPosition().y, static_cast<float>(index) * 100);
        filled.push_back(index);
    });
    const auto filledBy = [&](const std::function<void()>& action) {
        filled.clear();
        action();
        return filled;
    };

    // Both ends belong to the range. Item n sits at y = 100 * n, so the numbers fall from top to
    // bottom.
    list->SetRange(-12, 7);
    EXPECT_THAT(filledBy([&] { list->Relayout(); }), testing::IsSupersetOf({0, -1, -2}));
    view->JumpTo(40);
    // Item -4 is now centred at 100 - 400 + 140 = -160, so its upper edge shows above the bottom
    // at -150. Item 0 has left at the top, which frees one row.
    EXPECT_THAT(filledBy([&] { view->JumpTo(140); }), ElementsAre(-4));
    EXPECT_THAT(filledBy([&] { view->JumpTo(5000); }), UnorderedElementsAre(-9, -10, -11, -12));
    EXPECT_THAT(filledBy([&] { view->ResetPosition(); }), UnorderedElementsAre(7, 6, 5, 4));
    list->UnRegisterMove();
    EXPECT_THAT(filledBy([&] { view->JumpTo(0); }), ElementsAre());

    list->SetRange(-1, 0);
    list->Relayout();
    // Two items for four rows: the third row is hidden instead of filled.
    EXPECT_THAT(filledBy([&] { list->Refresh(); }), ElementsAre(0, -1));
    EXPECT_FALSE(list->GetChildren()[2]->IsActive());
}

TEST(Table, PacksScaledChildrenAroundItsCentreWhileHiddenAndFlat) {
    const auto table = StageUi(R"(<Table name="Table" gap="10" active="false" scale="0">
        <Widget name="A" size="40" pivot="Left"/><Widget name="Off" size="99" active="false"/>
        <Widget name="B" size="100" scale="0.5"/></Table>)")
                           ->Require("Table");
    // The width is 40 + 10 + 100 * 0.5 = 100, without the inactive child, so the contents run from
    // -50 to 50. A is placed by its left edge and B by its centre, 25. The table's own zero scale
    // must not enter the sum.
    table->Get<Table>()->Reposition();
    EXPECT_EQ(table->Require("A")->LocalPosition(), Vec3(-50, 0, 0));
    EXPECT_EQ(table->Require("B")->LocalPosition(), Vec3(25, 0, 0));
}

}  // namespace
}  // namespace lune
