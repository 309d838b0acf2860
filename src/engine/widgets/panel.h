#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/visual.h"

namespace lune {

class RenderQueueModifier;
struct DrawCall;

/// Draws the widgets below it, down to the next panel, as a run of draw calls, and can clip them to a rectangle.
class Panel : public Visual {
    REFLECTED(Panel, Visual);

public:
    enum class QueueMode {
        /// Its draw calls take the queues after those of the panels below it.
        Automatic,
        /// Its draw calls count up from its starting queue.
        StartAt,
        /// All its draw calls take its starting queue.
        Explicit,
    };

    /// The queue of the first draw call of the lowest panel.
    static constexpr int kFirstRenderQueue = 3000;

    Panel() : Visual(Kind::Panel) {}

    /// The panel on this node or the nearest above it; null when there is none.
    static Panel* Of(const Node& node);

    /// A panel clips once its region has a size. Panels inside it are clipped as well.
    bool IsClipping() const { return mClipSize.x > 0 && mClipSize.y > 0; }
    /// The region before its offset, in the panel's local space.
    Vec2 ClipCenter() const { return mClipCenter; }
    Vec2 ClipSize() const { return mClipSize; }
    void SetClipRegion(Vec2 center, Vec2 size);
    /// Scrolling moves the panel one way and this the other, so that the region stays in place on the screen.
    Vec2 ClipOffset() const { return mClipOffset; }
    /// Calls the clip-moved handler when the offset changes.
    void SetClipOffset(Vec2 offset);
    void SetClipMovedHandler(std::function<void()> handler) { mOnClipMoved = std::move(handler); }
    /// The region with its offset, in the panel's local space.
    Rect ClipRect() const;
    /// Whether a world point lies inside the clip of this panel and of all those above it.
    bool IsInsideClip(Vec2 worldPoint) const;

    /// In the last frame drawn.
    int DrawCallCount() const { return mDrawCallCount; }

    /// The modifiers whose target ended the draw call of that number in the last frame drawn, in list order.
    std::vector<RenderQueueModifier*> FindModifiers(int drawCall) const;

    /// Spare render queues kept free after this panel's.
    int offsetRenderQueue = 2;
    /// The modifiers bound to this panel, each at most once; see RenderQueueModifier::Join().
    std::vector<RenderQueueModifier*> mRQModifier;
    /// How many queues went to modifiers in the last frame drawn.
    int mAddRenderQueue = 0;

private:
    friend class FrameBuilder;

    /// Tells the modifiers that follow `visual` in which draw call it ended; returns whether there are any.
    bool NoteDrawn(const Visual& visual, int drawCall);
    void ForgetDrawn();
    /// Numbers the panel's draw calls and modifiers, and returns the running queue for the next panel.
    int AssignQueues(std::span<DrawCall> calls, int runningQueue);

    Vec2 mClipCenter{0, 0};
    Vec2 mClipSize{0, 0};
    Vec2 mClipOffset{0, 0};
    std::function<void()> mOnClipMoved;
    QueueMode mQueueMode = QueueMode::Automatic;
    int mStartingQueue = kFirstRenderQueue;
    int mDrawCallCount = 0;
};

}  // namespace lune
