#include "engine/input/event_listener.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(EventListener) {
    FIELD(onClick);
    FIELD(onPress);
    FIELD(onHover);
    FIELD(onDragStart);
    FIELD(onDrag);
    FIELD(onDragEnd);
}

EventListener& EventListener::Of(const Ref<Node>& node) {
    return *node->GetOrAdd<EventListener>();
}

}  // namespace lune
