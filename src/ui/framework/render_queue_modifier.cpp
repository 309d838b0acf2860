/*
 * Links a node to a panel and applies the render queue it is given to that node, through one of
 * two helpers depending on mIsCanvasRender.
 */
#include "ui/framework/render_queue_modifier.h"

#include "core/helper.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace lune {

REGISTER_CLASS(QZVRenderQueueModifier) {
    FIELD(mPanel);
    FIELD(mTarget);
    FIELD(mIsCanvasRender);
}

void QZVRenderQueueModifier::Add2Panel(const Ref<Panel>& panel, const Ref<Widget>& target, bool isCanvasRender) {
    mPanel = panel;
    mTarget = target;
    mIsCanvasRender = isCanvasRender;
    // The target and the flag are set before joining, so that they are ready when the panel asks
    // for them.
    if (mPanel) Join(*mPanel);
}

void QZVRenderQueueModifier::ModifyRenderQueue(int renderQueue) {
    if (mIsCanvasRender) {
        QZVHelper::SetCanvasRenderQueue(GetNode(), renderQueue);
    } else {
        QZVHelper::SetRenderQueue(GetNode(), renderQueue);
    }
}

void QZVRenderQueueModifier::OnEnable() {
    // Joins again after OnDisable has left the panel. Without a panel, joining waits for
    // Add2Panel.
    if (mPanel) Join(*mPanel);
}

}  // namespace lune
