/*
 * Works out where a finger could touch a node and carries out taps and straight glides through the
 * session's host. AwaitTouchPoint runs the game until TouchPoint finds a place that has all but
 * stopped moving, and its result is what TapAt presses. Points are taken afresh from the scene on
 * each look, since boards move while they open. When no point is found, the node is examined once
 * more to put the reason into words.
 */
#include "play/gestures.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/base/text.h"
#include "engine/collision/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls/press_animation.h"
#include "platform/host/host.h"
#include "platform/sheets/overlay.h"
#include "platform/sheets/sheet.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune::play {
namespace {

// Time between press and release, so that a tap spans some game time and not a single instant.
constexpr float kHoldSeconds = 0.05f;

/// Where to try a collider whose middle is covered, as shares of its size.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

bool IsOnScreen(Vec2 point) {
    return Rect{{0, 0}, Screen::Size()}.Contains(point);
}

// Reached means that the topmost thing at the point is this node. A node with a collider must be
// hit itself; a hit on its parent or child does not count.
bool Reaches(Vec2 point, const Node& node) {
    if (!IsOnScreen(point) || Overlay::Inst().Covers(point)) return false;
    const Ref<Node> hit = Input::NodeAt(point);
    if (!hit) return false;
    // A node with no collider of its own stands for the button that it is part of, or that it holds.
    return node.Get<BoxCollider>() ? hit.Get() == &node : node.IsInside(*hit) || hit->IsInside(node);
}

// Gives the second half of a sentence that starts with the node's path. The order matters: each
// test assumes that those before it found nothing, so the first obstacle is the one named. Only
// the middle of the node is looked at, not the other probes of TouchPoint.
std::string WhyOutOfReach(const Node& node) {
    if (!IsVisible(node)) return "is not visible";
    const Vec2 point = ScreenPointOf(node);
    if (!IsOnScreen(point)) return "is off the screen";
    if (const Ref<Sheet> sheet = Overlay::Inst().CurrentSheet()) {
        return node.IsInside(sheet->Owner()) ? "takes no touches" : "is covered by " + sheet->Owner().Name();
    }
    if (Overlay::Inst().Covers(point)) return "is covered by the banner";
    if (!Input::IsPointerEnabled()) return "cannot be touched, because input is off";
    const Ref<Node> hit = Input::NodeAt(point);
    // Something else on top is blamed only if the node would take a touch at all.
    return hit && TakesTouches(node) ? "is covered by " + ScriptPath(*hit) : "takes no touches";
}

}  // namespace

std::optional<Vec2> TouchPoint(const Node& node) {
    const Vec2 middle = ScreenPointOf(node);
    // Nodes of a sheet are not looked up through the game's input, so neither covering nor
    // switched-off input is considered for them.
    if (node.GetInParents<Sheet>()) return TakesTouches(node) ? std::optional(middle) : std::nullopt;
    if (!node.IsActive() || !Input::IsPointerEnabled()) return {};
    if (Reaches(middle, node)) return middle;
    if (const Ref<BoxCollider> collider = node.Get<BoxCollider>()) {
        // The bounds are in world units, so each probe is turned into screen pixels before it is
        // tested. For a box from (0, 0) sized 200 by 100, the shares (0.25, 0.5) give the world
        // point (50, 50). The row through the middle is tried first and the edges last.
        const Rect box = collider->Bounds();
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                const Vec2 point = Camera::Main()->WorldToScreen(box.min + box.Size() * Vec2(x, y));
                if (Reaches(point, node)) return point;
            }
        }
    }
    return {};
}

Ref<Node> FindCloseButton(Node& node) {
    if (!node.IsActive()) return {};
    // The name is compared in lower case, so "BtnClose" matches as well. The node itself is tried
    // before its children, and an inactive node rules out all that lies below it.
    if (TakesTouches(node) && ToLower(node.Name()).find("close") != std::string::npos && TouchPoint(node)) return &node;
    for (const auto& child : node.ChildView()) {
        if (Ref<Node> button = FindCloseButton(*child)) return button;
    }
    return {};
}

Vec2 AwaitTouchPoint(Session& session, const std::string& path) {
    session.Game();
    if (!Application::HasFocus()) throw CommandError("the game has no focus");
    std::optional<Vec2> point;
    Vec2 lastPlace{0};
    // Runs on each check and leaves its latest finding in point, which outlives the wait.
    const auto atRestWithinReach = [&] {
        const Ref<Node> node = FindNode(path);
        point = node ? TouchPoint(*node) : std::nullopt;
        // A board that is still growing out of a dot would have slipped from under the finger by the release.
        constexpr float kRestingPixelsPerFrame = 8;
        // The exchange stores the present place for the next check while yielding the previous
        // one. A move from (100, 100) to (100, 112) is 12 pixels, so the node is not yet at rest.
        // The first check compares with (0, 0) and so seldom passes.
        return point && glm::distance(*point, std::exchange(lastPlace, *point)) < kRestingPixelsPerFrame;
    };
    // Running out of time is not yet a failure: a node within reach that keeps moving is still
    // touched where it was last seen. Only a node without any point leads to the error.
    session.TryRunUntil(atRestWithinReach, Session::kShortWait);
    if (!point) throw CommandError(fmt::format("{} {}", path, WhyOutOfReach(*RequireNode(path))));
    return *point;
}

void TapAt(Session& session, Vec2 point) {
    session.Game().Press(point);
    session.RunFor(kHoldSeconds);
    // The press alone may have ended the session, and then there is no game left to release in.
    if (!session.IsRunning()) return;
    session.Game().Release(point);
    session.Settle();
    const auto handled = [&] {
        // The end of the session or of the game counts as handled too, or the wait would run its
        // full length. IsRunning is asked first, so Game is not reached after the end.
        return !session.IsRunning() || !session.Game().IsGameRunning() || !PressAnimation::IsAnyPending();
    };
    session.TryRunUntil(handled, Session::kShortWait);
    session.Settle();
}

void Glide(Session& session, Vec2 from, Vec2 to, float seconds) {
    // At least one step, so even zero seconds brings the pointer to its goal. At 60 frames a
    // second, 0.08 seconds would be 4.8 frames, rounded to 5 steps.
    const long steps = std::max(1L, std::lround(seconds * Session::kFramesPerSecond));
    for (long step = 1; step <= steps; ++step) {
        // The share runs from 1/steps to exactly 1, so the last move lands on the goal itself.
        session.Game().Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        session.Step();
    }
}

}  // namespace lune::play
