#pragma once

#include "engine/input/input_target.h"
#include "engine/reflect/event.h"

namespace lune {

/// Passes its node's input on to handlers, with that node as their first argument:
/// `EventListener::Of(node).onClick.Add(this, &Board::OnItemClick);`
class EventListener : public InputTarget {
    REFLECTED(EventListener, InputTarget);

public:
    /// The node's listener, which is added if need be.
    static EventListener& Of(const Ref<Node>& node);

    Event<Ref<Node>> onClick;
    Event<Ref<Node>, bool> onPress;
    Event<Ref<Node>, bool> onHover;
    Event<Ref<Node>> onDragStart;
    /// The delta is in pixels of the logical screen.
    Event<Ref<Node>, Vec2> onDrag;
    Event<Ref<Node>> onDragEnd;

    void OnClick() override { onClick.Raise(GetNode()); }
    void OnPress(bool pressed) override { onPress.Raise(GetNode(), pressed); }
    void OnHover(bool over) override { onHover.Raise(GetNode(), over); }
    void OnDragStart() override { onDragStart.Raise(GetNode()); }
    void OnDrag(Vec2 delta) override { onDrag.Raise(GetNode(), delta); }
    void OnDragEnd() override { onDragEnd.Raise(GetNode()); }
};

}  // namespace lune
