/*
 * Arranges the active children of a node. Reposition gathers them, lets Grid or Table set their
 * local positions, and then tells the scroll view above that its content changed. Both work from a
 * top left corner that CornerFor derives from the whole size and the pivot, and go right and down
 * from there.
 */
#include "engine/widgets/controls/layout.h"

#include "engine/reflect/class_info.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/controls/scroll_view.h"

namespace lune {
namespace {

/// Where each stretch of a row of them begins, and lastly where the row ends.
std::vector<float> Starts(const std::vector<float>& lengths, float gap) {
    // Lengths of 10 and 20 with a gap of 5 give 0, 15 and 40, and taking off the last gap leaves
    // 0, 15 and 35.
    std::vector<float> starts{0};
    for (float length : lengths) starts.push_back(starts.back() + length + gap);
    starts.back() -= gap;
    return starts;
}

}  // namespace

REGISTER_CLASS(Layout) {
    type.Enum("pivot", &Self::mPivot, kPivotNames);
}

REGISTER_CLASS(Grid) {
    type.Field("cell", &Self::mCellSize).Field("perLine", &Self::mMaxPerLine);
    type.Enum("arrangement", &Self::mArrangement, "Horizontal Vertical");
}

REGISTER_CLASS(Table) {
    type.Field("columns", &Self::mColumns).Field("gap", &Self::mGap).Enum("align", &Self::mCellAlignment, kPivotNames);
}

void Layout::Reposition() {
    std::vector<Node*> children;
    for (const auto& child : Owner().ChildView()) {
        if (child->IsActiveSelf()) children.push_back(child.get());
    }
    // Both arrangements divide by a count taken from the children, so they must never get an empty
    // list.
    if (!children.empty()) Arrange(children);
    if (const auto view = Owner().GetInParents<ScrollView>()) view->NoteContentChanged();
}

void Grid::Arrange(std::span<Node* const> children) {
    const int count = static_cast<int>(children.size());
    // Held to the number of children, so that a single short line is measured by what it holds.
    const int perLine = mMaxPerLine > 0 ? std::min(mMaxPerLine, count) : count;
    const auto offset = [this](int inLine, int line) {
        return mCellSize * (mArrangement == Arrangement::Horizontal ? Vec2(inLine, line) : Vec2(line, inLine));
    };
    // The size runs from the first origin to the last, not over whole cells: 5 children, 3 to a
    // line, in cells of 100 measure 200 by 100.
    const Vec2 corner = CornerFor(offset(perLine - 1, (count - 1) / perLine));
    for (int i = 0; i < count; ++i) {
        const Vec2 place = offset(i % perLine, i / perLine);
        At(children, i)->SetLocalPosition(corner.x + place.x, corner.y - place.y);
    }
}

void Table::Arrange(std::span<Node* const> children) {
    const size_t columns = mColumns > 0 ? std::min(static_cast<size_t>(mColumns), children.size()) : children.size();
    std::vector<float> widths(columns);
    // Rounds up: 7 children in 3 columns need 3 rows.
    std::vector<float> heights((children.size() + columns - 1) / columns);
    std::vector<Rect> boxes;
    for (size_t i = 0; i < children.size(); ++i) {
        // ContentBounds leaves out the child's own scale, so it is applied here. Its angle is not
        // taken into account.
        const Affine scaled = Affine::From(Vec2(0), 0, Vec2(children[i]->LocalScale()));
        // A child without widgets counts as an empty box, yet still takes up a cell.
        const Vec2 size = boxes.emplace_back(scaled.Apply(ContentBounds(*children[i]).value_or(Rect{}))).Size();
        widths[i % columns] = std::max(widths[i % columns], size.x);
        heights[i / columns] = std::max(heights[i / columns], size.y);
    }

    const std::vector<float> lefts = Starts(widths, mGap.x);
    const std::vector<float> tops = Starts(heights, mGap.y);
    const Vec2 corner = CornerFor({lefts.back(), tops.back()});
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 cellSize(widths[i % columns], heights[i / columns]);
        // The bottom left of the cell: y points up while rows go down, hence the row's top and its
        // height are both subtracted.
        const Vec2 cellMin = corner + Vec2(lefts[i % columns], -tops[i / columns] - cellSize.y);
        // Boxes need not begin at the child's origin. In a cell 100 wide, a box from -20 to 40
        // with an offset of 0.5 puts the origin at 20 + 20 = 40, so the box covers 20 to 80.
        const Vec2 place = cellMin + (cellSize - boxes[i].Size()) * PivotOffset(mCellAlignment) - boxes[i].min;
        children[i]->SetLocalPosition(place.x, place.y);
    }
}

}  // namespace lune
