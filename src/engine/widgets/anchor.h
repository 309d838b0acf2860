#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lune {

/// Puts its node at a side of the screen when it is created. On a screen taller than the design, the top and bottom
/// are those of the design area.
///
/// It reckons as if the nodes between it and the UI root, or the next anchor above, stood at their origin. So it pays
/// no heed to the camera, and a board that slides or grows takes its anchored parts along.
class Anchor : public Component {
    REFLECTED(Anchor, Component);

public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    /// Puts the node in its place again.
    void Reposition();

protected:
    void OnCreate() override { Reposition(); }

private:
    /// The anchor's place in UI units from the centre of the screen.
    Vec2 ScreenPoint() const;

    Side mSide = Side::Center;
    Vec2 mOffset{0, 0};
};

}  // namespace lune
