/*
 * Shows a long range of items with the few child rows that exist. Relayout gives the scroll view
 * the extent of the whole range, and Wrap, called again whenever the panel's clip moves, assigns
 * items to rows and raises onInitializeItem for each row whose item changed. The record of what
 * each row shows links Wrap and Refresh.
 */
#include "engine/widgets/controls/recycled_list.h"

#include "engine/reflect/class_info.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/panel.h"

namespace lune {

REGISTER_CLASS(RecycledList) {
    type.Field("itemSize", &Self::mItemSize).Field("minIndex", &Self::mMinIndex).Field("maxIndex", &Self::mMaxIndex);
    FIELD(onInitializeItem);
}

Ref<ScrollView> RecycledList::View() const {
    return Owner().GetInParents<ScrollView>();
}

Vec2 RecycledList::PlaceOf(float realIndex) const {
    // Indexes fall towards the right or downwards: item -2 lies two item sizes to the right of
    // item 0, or below it.
    return (View()->IsHorizontal() ? Vec2(-1, 0) : Vec2(0, 1)) * realIndex * mItemSize;
}

void RecycledList::SetRange(int minIndex, int maxIndex) {
    mMinIndex = minIndex;
    mMaxIndex = maxIndex;
}

void RecycledList::OnEnable() {
    Relayout();
    RegisterMove();
}

void RecycledList::Relayout() {
    const auto along = [this](int index, float side) {
        return View()->Along(Owner(), PlaceOf(static_cast<float>(index) + side));
    };
    // Half an item is added at both ends, since places are the items' centres. The highest index
    // comes first.
    View()->SetExtent(ScrollView::Extent{along(mMaxIndex, 0.5f), along(mMinIndex, -0.5f)});
    // Forgetting what the rows show makes Wrap place and initialise them all again.
    mShown.clear();
    Wrap();
}

void RecycledList::Wrap() {
    const int rows = Owner().ChildCount();
    const float step = View()->Along(Owner(), PlaceOf(-1)) - View()->Along(Owner());
    // Guards the divisions below by the step and by the number of rows.
    if (rows == 0 || step <= 0) return;
    mShown.resize(static_cast<size_t>(rows));

    // The rows cover a run of items around the middle of the view, or as near to it as the range allows.
    const float middle = (View()->PositionCentring(Owner()) - View()->Position()) / step;
    // The highest index to show: with 5 rows and item -7 in the middle it is -5, and the rows
    // cover -5 to -9.
    const int wanted = static_cast<int>(std::lround(middle + static_cast<float>(rows - 1) / 2));
    // The upper limit is applied last and wins when the range is shorter than the rows. For items
    // -2 to 0 and 5 rows it gives 0, and the indexes -3 and -4 get no item.
    const int first = std::min(mMaxIndex, std::max(wanted, mMinIndex + rows - 1));
    for (int index = first; index > first - rows; --index) {
        // An item keeps the same row wherever the view is, so moving on by one item changes one
        // row only. With 5 rows, -7 and 3 both fall to row 2; adding rows keeps the remainder from
        // being negative.
        const int place = (-index % rows + rows) % rows;
        const Ref<Node> row = Owner().Child(place);
        const std::optional<int> item = index >= mMinIndex ? std::optional(index) : std::nullopt;
        const bool changes = std::exchange(At(mShown, place), item) != item;
        row->SetActive(item.has_value());
        if (!item || !changes) continue;
        // Placed and switched on before the event, so handlers find the row ready.
        row->SetLocalPosition(Vec3(PlaceOf(static_cast<float>(index)), 0));
        onInitializeItem.Raise(row, place, index);
    }
}

void RecycledList::Refresh() {
    for (int place = 0; place < std::ssize(mShown); ++place) {
        if (const auto item = At(mShown, place)) onInitializeItem.Raise(Owner().Child(place), place, *item);
    }
}

std::vector<Ref<Node>> RecycledList::GetChildren() const {
    return Owner().Children();
}

void RecycledList::RegisterMove() {
    if (!View()) return;
    // The panel may keep this handler after the list is gone, so it holds a Ref and tests it on
    // each call.
    View()->GetPanel()->SetClipMovedHandler([list = Ref<RecycledList>(this)] {
        if (list) list->Wrap();
    });
}

void RecycledList::UnRegisterMove() {
    if (const auto view = View(); view && view->Owner().Get<Panel>()) view->GetPanel()->SetClipMovedHandler(nullptr);
}

}  // namespace lune
