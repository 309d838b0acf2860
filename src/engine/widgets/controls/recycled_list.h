#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace lune {

class ScrollView;

/// A long list in the scroll view above it, made of the few rows that are its node's children and that it reuses.
///
/// The item with real index 0 lies on the node, and indices fall towards the end. The list switches its rows on and
/// off itself: those left without an item are hidden and never called back. It needs one row more than the view shows.
class RecycledList : public Component {
    REFLECTED(RecycledList, Component);

public:
    int MinIndex() const { return mMinIndex; }
    int MaxIndex() const { return mMaxIndex; }
    /// Both ends are included. It shows after the next Relayout.
    void SetRange(int minIndex, int maxIndex);

    /// Places every row afresh for the present range and scroll position, and has each filled. Enabling does this too.
    void Relayout();
    /// Moves and fills just the rows that scrolling has left behind.
    void Wrap();
    /// Has every shown row filled again, in child order.
    void Refresh();
    std::vector<Ref<Node>> GetChildren() const;

    /// Whether scrolling wraps the rows. Enabling registers.
    void RegisterMove();
    void UnRegisterMove();

    /// Fills a row: given the row, its place among the children, and the real index of its item.
    Event<Ref<Node>, int, int> onInitializeItem;

protected:
    void OnEnable() override;
    void OnDisable() override { UnRegisterMove(); }

private:
    Ref<ScrollView> View() const;
    Vec2 PlaceOf(float realIndex) const;

    float mItemSize = 100;
    int mMinIndex = 0;
    int mMaxIndex = 0;
    std::vector<std::optional<int>> mShown;  ///< The real index on each row.
};

}  // namespace lune
