/*
 * Turns what the platform reports into calls on input targets. Each report waits in the
 * dispatcher's queue until Input::Dispatch runs a frame, which takes reports from the front,
 * updates the pointer state and calls the hooks of the nodes concerned. A press fixes the node and
 * its scroller for the whole gesture, so later drags and the release go there wherever the pointer
 * has moved. The static functions of Input work on the one Dispatcher; polled values show the
 * reports delivered so far, not those still queued.
 */
#include "engine/input/input.h"

#include <deque>
#include <optional>

#include "engine/base/singleton.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lune {
namespace {

/// How far, in pixels, a press may wander before it is a drag.
constexpr float kDragThreshold = 8;

struct Report {
    // The order matters: RunFrame takes every kind up to Release to carry a point, so a kind
    // without one belongs after it.
    enum class Kind { Move, Press, Release, Wheel, Back, Text, Key };

    Kind kind;
    Vec2 point{0};
    float notches = 0;
    std::string text{};
    EditKey key = EditKey::Enter;
};

/// Calls a hook of each enabled target on a node. A hidden node is told too, so that every press finds its release.
template <class... Params, class... Values>
void Notify(const Ref<Node>& node, void (InputTarget::*hook)(Params...), Values... values) {
    if (!node) return;
    // Collected before the first call, so that a hook which adds or removes components does not
    // disturb the walk over the list.
    std::vector<Ref<InputTarget>> targets;
    for (const auto& component : node->ComponentView()) {
        if (auto* target = dynamic_cast<InputTarget*>(component.get())) targets.emplace_back(target);
    }
    for (const Ref<InputTarget>& target : targets) {
        // Tested just before each call, so a target that an earlier hook disabled is passed over.
        if (target && target->IsEnabled()) Guarded([&] { (target.Get()->*hook)(values...); });
    }
}

/// The nearest node, from this one upwards, that scrolls.
Ref<Node> ScrollerOf(const Ref<Node>& start) {
    for (Node* node = start.Get(); node; node = node->ParentNode()) {
        for (const auto& component : node->ComponentView()) {
            const auto* target = dynamic_cast<const InputTarget*>(component.get());
            if (target && target->IsRunning() && target->Scrolls()) return node;
        }
    }
    return {};
}

Vec3 ToWorld(Vec2 point) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(point) : Vec3(0);
}

/// Turns the platform's reports into the hooks of input targets.
class Dispatcher : public Singleton<Dispatcher> {
public:
    std::deque<Report> queue;
    InputSwitches switches;
    // As of the last report looked at, which may be a release that is still queued.
    Vec2 position{0};
    std::vector<Vec2> trail;
    bool isDown = false;
    bool wasPressed = false;
    bool wasReleased = false;
    bool wasBackPressed = false;

    void RunFrame() {
        wasPressed = wasReleased = wasBackPressed = false;
        trail.clear();
        bool moved = false;
        // A frame ends at a press, and before a release that follows movement, so that code which polls the pointer
        // sees every stage of even the quickest gesture.
        while (!queue.empty() && !wasPressed && !wasReleased) {
            const Report& next = queue.front();
            const bool hasPoint = next.kind <= Report::Kind::Release;
            // The point is taken before the report is delivered, so a press picks its node at its
            // own place.
            if (hasPoint && next.point != position) {
                position = next.point;
                moved = true;
                if (isDown) trail.push_back(position);
            }
            // The release stays queued, but its point has been taken, so next frame it no longer
            // counts as movement and goes through. Press at (10,10), move to (30,10), release at
            // (40,10): the first frame presses, the second drags by (30,0), the third releases.
            if (next.kind == Report::Kind::Release && moved && isDown) break;
            // The flag can show one back press a frame, so a second waits for the next.
            if (next.kind == Report::Kind::Back && wasBackPressed) break;
            const Report report = std::move(queue.front());
            // Removed before delivery, since a hook may call CancelPointer, which clears the
            // queue.
            queue.pop_front();
            Deliver(report);
        }
        if (moved && isDown) Drag();
        // Hover stands still while the pointer is down; a release brings it up to date even
        // without movement.
        if ((moved || wasReleased) && !isDown) Hover(NodeUnderPointer());
    }

    void Release(bool mayClick) {
        // Cleared before any hook runs, so a second release, or a cancel from within a hook, does
        // nothing.
        if (!std::exchange(isDown, false)) return;
        wasReleased = true;
        const Touch touch = std::exchange(mTouch, {});
        const bool scrolled = touch.isDrag && touch.scroller;
        // A drag that had a scroller never clicks. Without one, it still clicks if it ends over
        // the node where it began.
        const bool stayed = !touch.isDrag || (!scrolled && NodeUnderPointer() == touch.node);
        if (touch.isDrag) touch.NotifyBoth(&InputTarget::OnDragEnd);
        touch.NotifyBoth(&InputTarget::OnPress, false);
        if (mayClick && stayed && Input::IsPointerEnabled() && touch.node && touch.node->IsActive()) {
            Notify(touch.node, &InputTarget::OnClick);
        }
    }

    void Hover(const Ref<Node>& node) { Switch(mHovered, node, &InputTarget::OnHover); }

private:
    struct Touch {
        Ref<Node> node;
        Ref<Node> scroller;
        Vec2 reported{0};  ///< Where the pointer was at the press, or at the last drag event.
        bool isDrag = false;

        template <class Hook, class... Values>
        void NotifyBoth(Hook hook, Values... values) const {
            Notify(node, hook, values...);
            // A node that scrolls by itself is its own scroller, and must not be told twice.
            if (scroller != node) Notify(scroller, hook, values...);
        }
    };

    // Stores the new node first, then tells the old one false and the new one true. An empty node
    // just ends the old state.
    static void Switch(Ref<Node>& holder, const Ref<Node>& node, void (InputTarget::*hook)(bool)) {
        if (holder == node) return;
        Notify(std::exchange(holder, node), hook, false);
        Notify(node, hook, true);
    }

    Ref<Node> NodeUnderPointer() const { return Input::IsPointerEnabled() ? Input::NodeAt(position) : Ref<Node>(); }

    // Selection outlasts a switched-off keyboard or an inactive node; typing is merely dropped
    // meanwhile.
    Ref<Node> Typist() const {
        return switches.keyboard && mSelected && mSelected->IsActive() ? mSelected : Ref<Node>();
    }

    void Deliver(const Report& report) {
        switch (report.kind) {
            case Report::Kind::Move: break;
            case Report::Kind::Press: Press(); break;
            case Report::Kind::Release: Release(true); break;
            case Report::Kind::Wheel:
                Notify(ScrollerOf(NodeUnderPointer()), &InputTarget::OnWheel, report.notches);
                break;
            case Report::Kind::Back: wasBackPressed = true; break;
            case Report::Kind::Text: Notify(Typist(), &InputTarget::OnText, report.text); break;
            case Report::Kind::Key: Notify(Typist(), &InputTarget::OnKey, report.key); break;
        }
    }

    void Press() {
        if (std::exchange(isDown, true)) return;
        wasPressed = true;
        const Ref<Node> node = NodeUnderPointer();
        // The hooks below get this local copy, since a cancel from within one of them empties
        // mTouch.
        const Touch touch{node, ScrollerOf(node), position};
        mTouch = touch;
        Switch(mSelected, node, &InputTarget::OnSelect);
        touch.NotifyBoth(&InputTarget::OnPress, true);
    }

    void Drag() {
        const Vec2 delta = position - mTouch.reported;
        // The way below the threshold is kept, not lost: after a press, 5 pixels report nothing,
        // and 5 more the same way start a drag with a delta of 10. Once it has started, any
        // distance counts.
        if (!mTouch.isDrag && glm::length(delta) < kDragThreshold) return;
        // Moved on even while the pointer is switched off, so that switching it on again brings no
        // sudden jump.
        mTouch.reported = position;
        if (!Input::IsPointerEnabled()) return;
        const bool starts = !std::exchange(mTouch.isDrag, true);
        const Touch touch = mTouch;
        if (starts) touch.NotifyBoth(&InputTarget::OnDragStart);
        touch.NotifyBoth(&InputTarget::OnDrag, delta);
    }

    Touch mTouch;
    Ref<Node> mHovered;
    Ref<Node> mSelected;
};

void Enqueue(Report report) {
    Dispatcher::Inst().queue.push_back(std::move(report));
}

}  // namespace

Vec2 Input::PointerPosition() {
    return Dispatcher::Inst().position;
}
Vec3 Input::PointerWorldPosition() {
    return ToWorld(PointerPosition());
}
// The span views the dispatcher's own list, which the next Dispatch clears.
std::span<const Vec2> Input::DragTrail() {
    return Dispatcher::Inst().trail;
}
bool Input::BackKeyDown() {
    return Dispatcher::Inst().wasBackPressed;
}

InputSwitches Input::Switches() {
    return Dispatcher::Inst().switches;
}
void Input::SetSwitches(InputSwitches switches) {
    Dispatcher::Inst().switches = switches;
}
bool Input::IsPointerEnabled() {
    return Switches().mouse || Switches().touch;
}

Ref<Node> Input::NodeAt(Vec2 point) {
    // Without a camera ToWorld gives the origin, which would pick whatever lies there.
    return Camera::Main() ? PickNode(Vec2(ToWorld(point))) : Ref<Node>();
}

void Input::MovePointer(Vec2 point) {
    Enqueue({Report::Kind::Move, point});
}
void Input::PressPointer(Vec2 point) {
    Enqueue({Report::Kind::Press, point});
}
void Input::ReleasePointer(Vec2 point) {
    Enqueue({Report::Kind::Release, point});
}
void Input::TurnWheel(float notches) {
    Enqueue({.kind = Report::Kind::Wheel, .notches = notches});
}
void Input::PressBack() {
    Enqueue({Report::Kind::Back});
}
void Input::TypeText(std::string text) {
    Enqueue({.kind = Report::Kind::Text, .text = std::move(text)});
}
void Input::PressKey(EditKey key) {
    Enqueue({.kind = Report::Kind::Key, .key = key});
}

void Input::CancelPointer() {
    Dispatcher& dispatcher = Dispatcher::Inst();
    // Emptied first, so that no report from before the cancel arrives after it. The selected node
    // stays selected.
    dispatcher.queue.clear();
    dispatcher.Release(false);
    dispatcher.Hover({});
}

bool Input::HasQueuedEvents() {
    return !Dispatcher::Inst().queue.empty();
}

void Input::Dispatch() {
    Dispatcher::Inst().RunFrame();
}

}  // namespace lune
