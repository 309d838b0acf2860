/*
 * Numbers a panel's draw calls for the render order and tests points against nested clip
 * rectangles. NoteDrawn() stores on a modifier the number of the draw call in which its target
 * ended. AssignQueues() reads those numbers to slot modifiers in between the draw calls, and
 * FindModifiers() answers from them afterwards. ForgetDrawn() empties them, and without it a
 * widget that is no longer drawn would go on claiming a queue.
 */
#include "engine/widgets/panel.h"

#include "engine/reflect/class_info.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/render_queue_modifier.h"

namespace lune {

REGISTER_CLASS(Panel) {
    type.Field("clip", &Self::mClipSize);
    type.Field("clipCenter", &Self::mClipCenter);
    type.Field("clipOffset", &Self::mClipOffset);
    type.Enum("queueMode", &Self::mQueueMode, "Automatic StartAt Explicit");
    type.Field("startingQueue", &Self::mStartingQueue);
    FIELD(offsetRenderQueue);
}

Panel* Panel::Of(const Node& node) {
    return node.GetInParents<Panel>().Get();
}

void Panel::SetClipRegion(Vec2 center, Vec2 size) {
    mClipCenter = center;
    mClipSize = size;
}

void Panel::SetClipOffset(Vec2 offset) {
    if (offset == mClipOffset) return;
    mClipOffset = offset;
    // A copy, since the handler may replace itself.
    if (const auto handler = mOnClipMoved) handler();
}

Rect Panel::ClipRect() const {
    return Rect::Around(mClipCenter + mClipOffset, mClipSize);
}

// Climbs from panel to panel and stops at the first clip that excludes the point. The search goes
// on from the parent node, because Of() also looks at the node it is given and would find this
// panel again.
bool Panel::IsInsideClip(Vec2 worldPoint) const {
    if (IsClipping() && !Owner().ToWorld().Apply(ClipRect()).Contains(worldPoint)) return false;
    const Node* parent = Owner().ParentNode();
    const Panel* outer = parent ? Of(*parent) : nullptr;
    return !outer || outer->IsInsideClip(worldPoint);
}

std::vector<RenderQueueModifier*> Panel::FindModifiers(int drawCall) const {
    std::vector<RenderQueueModifier*> found;
    std::ranges::copy_if(mRQModifier, std::back_inserter(found), [drawCall](const RenderQueueModifier* modifier) {
        return modifier->Target() && modifier->mTargetDrawCall == drawCall;
    });
    return found;
}

bool Panel::NoteDrawn(const Visual& visual, int drawCall) {
    bool isTarget = false;
    for (RenderQueueModifier* modifier : mRQModifier) {
        if (modifier->Target() != &visual) continue;
        modifier->mTargetDrawCall = drawCall;
        isTarget = true;
    }
    return isTarget;
}

void Panel::ForgetDrawn() {
    for (RenderQueueModifier* modifier : mRQModifier) modifier->mTargetDrawCall.reset();
}

int Panel::AssignQueues(std::span<DrawCall> calls, int runningQueue) {
    if (mQueueMode == QueueMode::Automatic) mStartingQueue = runningQueue;
    mDrawCallCount = static_cast<int>(calls.size());
    mAddRenderQueue = 0;

    // In automatic mode with a running queue of 3000, two draw calls and a modifier on call 0, the
    // calls get 3000 and 3002 and the modifier 3001. The result is 3000 + 2 + 2 spare + 1 = 3005.
    int next = mStartingQueue;
    for (int index = 0; index < mDrawCallCount; ++index) {
        calls[index].renderQueue = mQueueMode == QueueMode::Explicit ? mStartingQueue : next;
        ++next;
        for (RenderQueueModifier* modifier : mRQModifier) {
            if (modifier->mTargetDrawCall != index) continue;
            Guarded([&] { modifier->ModifyRenderQueue(next); });
            ++next;
            ++mAddRenderQueue;
        }
    }

    // With a fixed starting queue, a panel that drew nothing reserves nothing, not even its spare
    // queues.
    if (mQueueMode != QueueMode::Automatic && calls.empty()) return runningQueue;
    const int ownQueues = mQueueMode == QueueMode::Explicit ? 1 : mDrawCallCount;
    // The maximum keeps the running queue from going back when the starting queue was set below
    // it.
    return std::max(runningQueue, mStartingQueue + ownQueues + offsetRenderQueue + mAddRenderQueue);
}

}  // namespace lune
