#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lune {

enum class EditKey { Backspace, Enter };

/// The base of the components that react to input on their node's collider. A node without one is given one.
class InputTarget : public Component {
    REFLECTED(InputTarget, Component);

public:
    /// The release comes to the node that was pressed, wherever the pointer is by then.
    virtual void OnPress(bool /*pressed*/) {}
    /// After the release, unless the pointer was dragged off the node or scrolled it away.
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}

    virtual void OnDragStart() {}
    /// At most once a frame, with the whole way since the last time, in pixels of the logical screen.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}

    /// True for a target that takes over the drags and the wheel of the nodes below it.
    virtual bool Scrolls() const { return false; }
    virtual void OnWheel(float /*notches*/) {}

    /// The node pressed last is the selected one, and gets what is typed.
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnKey(EditKey /*key*/) {}

protected:
    void OnCreate() override;
};

}  // namespace lune
