/*
 * Surveys the active nodes into a flat list of stops, walks that list each frame to collect panels
 * and visible items, and turns those into vertices and draw calls. The stops are kept until
 * Scene::Version() changes, while the rest is gathered anew for each frame. Panels paint their
 * items first, then come the items with a queue of their own or without a panel, and a last sort
 * settles the order of the calls.
 */
#include "engine/widgets/frame_builder.h"

#include <glm/common.hpp>
#include <limits>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_pages.h"
#include "engine/render/text/glyph_cache.h"
#include "engine/scene/scene.h"
#include "engine/widgets/panel.h"

namespace lune {
namespace {

// As the greatest number, it sorts turns without a panel after all others and matches no panel's
// own number.
constexpr std::uint32_t kNoPanel = std::numeric_limits<std::uint32_t>::max();
/// What has neither a panel nor a queue is drawn behind all panels.
constexpr int kBackdropQueue = Panel::kFirstRenderQueue - 1;
/// Less than this rounds to nothing in eight bits.
constexpr float kMinAlpha = 0.002f;

std::optional<int> OwnQueue(const Visual& visual) {
    if (visual.GetKind() != Visual::Kind::Renderer) return std::nullopt;
    return static_cast<const Renderer&>(visual).RenderQueue();
}

// Clamping both corners gives a box outside the limit a size of 0, not a negative one: 150 to 200
// within 0 to 100 becomes 100 to 100.
PixelRect Within(const PixelRect& limit, const Rect& box) {
    const Vec2 low(limit.x, limit.y);
    const Vec2 high = low + Vec2(limit.width, limit.height);
    const glm::ivec2 from(glm::round(glm::clamp(box.min, low, high)));
    const glm::ivec2 to(glm::round(glm::clamp(box.max, low, high)));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Rgba Opaque(const Color& color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

}  // namespace

const DrawList& FrameBuilder::Build(int width, int height) {
    GlyphCache::Shared().Trim();
    SpritePages::Shared().BeginFrame();
    mList.width = width;
    mList.height = height;
    mPanels.clear();
    mItems.clear();
    mTurns.clear();

    if (const Camera* camera = Camera::Main()) {
        // The stops hold plain pointers and leave out inactive nodes and cameras that are not
        // running, so the version has to change whenever any of these do.
        if (mSceneVersion != Scene::Version()) {
            mSceneVersion = Scene::Version();
            mStops.clear();
            Survey(Scene::Top());
        }
        mList.background = Opaque(camera->Background());
        const Inherited top{.worldToPixel = camera->WorldToPixels(Vec2(width, height)),
                            .clip = {0, 0, width, height},
                            .cameraDepth = camera->Depth(),
                            .panel = kNoPanel};
        Collect(0, mStops.size(), top);
    }
    // Turns compare by panel, then depth, then item, and item numbers follow the tree. The binary
    // search in Paint for a panel's turns needs this order.
    std::ranges::sort(mTurns);
    // A panel may give a queue to a renderer that the first pass has already painted among its
    // widgets. The second pass sees that queue from the start and leaves the renderer to
    // PaintLoose.
    if (!Paint()) Paint();

    // The first index tells the order of painting, which makes this sort stable without a buffer.
    std::ranges::sort(mList.calls, {}, [](const DrawCall& call) {
        return std::tie(call.cameraDepth, call.renderQueue, call.firstIndex);
    });
    return mList;
}

void FrameBuilder::Survey(const Node& node) {
    const std::size_t first = mStops.size();
    for (const auto& component : node.ComponentView()) {
        if (auto* visual = dynamic_cast<Visual*>(component.get())) {
            mStops.push_back({.visual = visual});
        } else if (auto* camera = dynamic_cast<const Camera*>(component.get()); camera && camera->IsRunning()) {
            mStops.push_back({.camera = camera});
        }
    }
    // A camera or a panel also rules the other components of its own node, so it must come before them.
    const auto own = std::span(mStops).subspan(first);
    const auto isPanel = [](const Stop& stop) { return stop.visual->GetKind() == Visual::Kind::Panel; };
    // The inner call puts cameras first and returns the rest, so isPanel only sees stops that have
    // a visual.
    std::ranges::stable_partition(std::ranges::stable_partition(own, &Stop::camera), isPanel);

    const std::size_t ownEnd = mStops.size();
    for (const auto& child : node.ChildView()) {
        if (child->IsActive()) Survey(*child);
    }
    // The stops of one node share an end, so each also rules those after it. A panel and a sprite
    // on a node, with one sprite on its child, are stops 0, 1 and 2, all ending at 3.
    for (std::size_t i = first; i < ownEnd; ++i) mStops[i].end = mStops.size();
}

void FrameBuilder::Collect(std::size_t begin, std::size_t end, const Inherited& above) {
    for (std::size_t i = begin; i < end; i = mStops[i].end) {
        Inherited inherited = above;
        // Each stop changes its own copy, so nothing leaks to the next one. If it is refused, the
        // loop goes on at its end and passes over all that it rules.
        if (Enter(mStops[i], inherited)) Collect(i + 1, mStops[i].end, inherited);
    }
}

bool FrameBuilder::Enter(const Stop& stop, Inherited& inherited) {
    if (stop.camera) {
        inherited.worldToPixel = stop.camera->WorldToPixels(Vec2(mList.width, mList.height));
        inherited.cameraDepth = stop.camera->Depth();
        return true;
    }

    Visual& visual = *stop.visual;
    const Affine localToPixel = inherited.worldToPixel * visual.Owner().ToWorld();
    // A visual that is not running still hands its alpha down, whereas a panel that is not running
    // hides all that it rules.
    inherited.alpha *= visual.Alpha();
    if (visual.GetKind() == Visual::Kind::Panel) {
        auto& panel = static_cast<Panel&>(visual);
        if (!panel.IsRunning()) return false;
        if (panel.IsClipping()) inherited.clip = Within(inherited.clip, localToPixel.Apply(panel.ClipRect()));
        inherited.panel = static_cast<std::uint32_t>(mPanels.size());
        mPanels.push_back({panel.Depth(), inherited.panel, &panel});
    } else if (visual.IsRunning() && inherited.alpha >= kMinAlpha && !inherited.clip.IsEmpty() &&
               !localToPixel.IsFlat()) {
        mTurns.push_back({inherited.panel, visual.Depth(), static_cast<std::uint32_t>(mItems.size())});
        mItems.push_back(
            {&visual,
             {localToPixel, visual.GetColor().WithAlpha(inherited.alpha), inherited.clip, inherited.cameraDepth}});
    }
    return true;
}

bool FrameBuilder::Paint() {
    mList.vertices.clear();
    mList.indices.clear();
    mList.calls.clear();
    Painter painter(mList);

    for (Item& item : mItems) item.isPainted = false;
    std::ranges::sort(mPanels, {}, [](const PanelEntry& entry) { return std::tie(entry.depth, entry.number); });
    int runningQueue = Panel::kFirstRenderQueue;
    for (const PanelEntry& entry : mPanels) {
        const std::size_t firstCall = mList.calls.size();
        PaintPanel(painter, *entry.panel, std::ranges::equal_range(mTurns, entry.number, {}, &Turn::panel));
        runningQueue = entry.panel->AssignQueues(std::span(mList.calls).subspan(firstCall), runningQueue);
    }
    return PaintLoose(painter);
}

void FrameBuilder::PaintPanel(Painter& painter, Panel& panel, std::span<const Turn> turns) {
    const std::size_t firstCall = mList.calls.size();
    panel.ForgetDrawn();
    // Without this, the panel's first widget could join the last call of the panel before, which
    // already has its queue.
    painter.EndDrawCall();
    for (const Turn& turn : turns) {
        Item& item = mItems[turn.item];
        if (OwnQueue(*item.visual)) continue;
        const std::size_t indicesBefore = mList.indices.size();
        PaintItem(painter, item);
        // With nothing drawn there may be no call to note. Otherwise the number passed on counts
        // from the panel's first call: with 5 calls before the panel and 7 now, it is 1.
        if (mList.indices.size() == indicesBefore) continue;
        // A modifier's target ends its draw call, or the widgets after it would slip under the modifier's renderers.
        if (panel.NoteDrawn(*item.visual, static_cast<int>(mList.calls.size() - firstCall - 1))) painter.EndDrawCall();
    }
}

bool FrameBuilder::PaintLoose(Painter& painter) {
    bool settled = true;
    for (const Turn& turn : mTurns) {
        Item& item = mItems[turn.item];
        const std::optional<int> queue = OwnQueue(*item.visual);
        if (item.isPainted) {
            // An item painted with its panel had no queue at that time, so one that has a queue
            // now calls for another pass.
            settled = settled && !queue;
            continue;
        }
        const std::size_t firstCall = mList.calls.size();
        // Starting a new call keeps the queue set below from reaching widgets painted earlier.
        painter.EndDrawCall();
        PaintItem(painter, item);
        for (DrawCall& call : std::span(mList.calls).subspan(firstCall))
            call.renderQueue = queue.value_or(kBackdropQueue);
    }
    return settled;
}

void FrameBuilder::PaintItem(Painter& painter, Item& item) {
    painter.Place(item.placement);
    Guarded([&] { item.visual->Draw(painter); });
    item.isPainted = true;
}

}  // namespace lune
