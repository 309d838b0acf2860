#pragma once

#include <optional>

#include "engine/scene/ref.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace lune {

/// Something that wants the render queue right after a widget's draw call, to hand to renderers of its own. They then
/// show above that widget and below everything that the panel draws later.
class RenderQueueModifier {
public:
    RenderQueueModifier() = default;
    RenderQueueModifier(const RenderQueueModifier&) = delete;
    RenderQueueModifier& operator=(const RenderQueueModifier&) = delete;
    virtual ~RenderQueueModifier() { Leave(); }

    /// The widget to follow; null when there is none.
    virtual const Widget* Target() const = 0;
    /// Called for each frame in which the target is drawn.
    virtual void ModifyRenderQueue(int renderQueue) = 0;

protected:
    /// Goes to the end of the panel's list, unless it is in it already. A modifier is in one list at a time.
    void Join(Panel& panel);
    void Leave();

private:
    friend class Panel;

    Ref<Panel> mJoined;
    /// The number of the draw call in which the target ended, if it was drawn.
    std::optional<int> mTargetDrawCall;
};

}  // namespace lune
