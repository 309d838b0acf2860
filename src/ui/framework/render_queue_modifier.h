#pragma once

#include "core/mono.h"
#include "engine/widgets/render_queue_modifier.h"

namespace lune {

/// Has the skeletons, particles or lines below its node drawn right after a chosen widget.
class QZVRenderQueueModifier : public QZVMono, public RenderQueueModifier {
    REFLECTED(QZVRenderQueueModifier, QZVMono);

public:
    void Add2Panel(const Ref<Panel>& panel, const Ref<Widget>& target, bool isCanvasRender);

    const Widget* Target() const override { return mTarget.Get(); }
    void ModifyRenderQueue(int renderQueue) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Leave(); }

private:
    Ref<Panel> mPanel;
    Ref<Widget> mTarget;
    bool mIsCanvasRender = false;
};

}  // namespace lune
