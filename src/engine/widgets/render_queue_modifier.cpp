/*
 * Keeps a modifier in at most one panel's list, by leaving the old list before it enters another.
 */
#include "engine/widgets/render_queue_modifier.h"

namespace lune {

void RenderQueueModifier::Join(Panel& panel) {
    if (mJoined.Get() == &panel) return;
    Leave();
    mJoined = &panel;
    panel.mRQModifier.push_back(this);
}

void RenderQueueModifier::Leave() {
    if (mJoined) std::erase(mJoined->mRQModifier, this);
    mJoined = nullptr;
    mTargetDrawCall.reset();
}

}  // namespace lune
