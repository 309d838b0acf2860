#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"

namespace lune {

/// The base of what arranges its node's children: those that are switched on, in their order.
class Layout : public Component {
    REFLECTED(Layout, Component);

public:
    /// Lays the children out at once, also while hidden. It happens by itself only before the first frame.
    void Reposition();

    /// The point of the whole arrangement that lies on the node.
    void SetPivot(Pivot pivot) { mPivot = pivot; }

protected:
    explicit Layout(Pivot pivot) : mPivot(pivot) {}

    virtual void Arrange(std::span<Node* const> children) = 0;
    /// Where the top left corner of an arrangement of this size lies.
    Vec2 CornerFor(Vec2 size) const { return (Vec2(0, 1) - PivotOffset(mPivot)) * size; }

    void OnStart() override { Reposition(); }

private:
    Pivot mPivot;
};

/// Puts the children's origins on the points of an even lattice, by default the first on the node itself.
class Grid : public Layout {
    REFLECTED(Grid, Layout);

public:
    /// The way in which one line runs.
    enum class Arrangement { Horizontal, Vertical };

    Grid() : Layout(Pivot::TopLeft) {}

    Vec2 CellSize() const { return mCellSize; }
    void SetCellSize(Vec2 size) { mCellSize = size; }
    /// 0 keeps all children in one line.
    void SetMaxPerLine(int count) { mMaxPerLine = count; }

private:
    void Arrange(std::span<Node* const> children) override;

    Vec2 mCellSize{100, 100};
    int mMaxPerLine = 0;
    Arrangement mArrangement = Arrangement::Horizontal;
};

/// Packs the children by the sizes of their widgets into rows and columns, by default one centred row.
class Table : public Layout {
    REFLECTED(Table, Layout);

public:
    Table() : Layout(Pivot::Center) {}

private:
    void Arrange(std::span<Node* const> children) override;

    int mColumns = 0;
    Vec2 mGap{0};
    Pivot mCellAlignment = Pivot::Center;
};

}  // namespace lune
