/*
 * Runs timed changes of node values on the game clock. Each starter reads the present value and
 * hands a record to Begin, which stops the tween of the same kind on that node, numbers the record
 * and appends it to one shared list. The handle it returns holds just that number, and the chained
 * setters use it to find the record and change it in place. UpdateAll writes the values of the
 * moment, drops what has ended, and calls the callbacks last.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/singleton.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace lune {
namespace {

/// Frames seldom add up to a duration exactly, and a task that waits just as long must find the tween finished.
constexpr double kTolerance = 1e-3;

enum class Repeat { Once, Loop, PingPong };

// The starters fill this by position, in braces, so the order of the fields up to inWorld must
// match theirs. The id and start are set by Begin, the rest by the starters or the chained
// setters.
struct Running {
    Ref<Node> node;
    Tween::Kind kind = Tween::Kind::Position;
    float seconds = 0;
    Vec3 from{0};
    Vec3 to{0};
    bool inWorld = false;
    Ref<Visual> visual{};
    Ref<Camera> camera{};
    Ref<Node> fromNode{};
    Ref<Node> toNode{};

    // Rises along the list, which Adjust relies on for its search.
    std::uint64_t id = 0;
    // Lies in the future while a delay runs.
    double start = 0;
    Easing easing = Easing::Linear;
    Repeat repeat = Repeat::Once;
    Callback onFinished{};

    void Write(Vec3 value) const {
        switch (kind) {
            case Tween::Kind::Position:
            case Tween::Kind::Travel: return inWorld ? node->SetPosition(value) : node->SetLocalPosition(value);
            case Tween::Kind::Scale: return node->SetLocalScale(value);
            case Tween::Kind::Angle: return node->SetLocalAngle(value.x);
            // The visual may be gone while its node lives on; then nothing is written, but the
            // tween still runs to its end.
            case Tween::Kind::Alpha: return visual ? visual->SetAlpha(value.x) : void();
            case Tween::Kind::CameraSize: return camera ? camera->SetOrthographicSize(value.x) : void();
        }
    }

    /// Returns whether the tween has reached its end.
    bool Advance(double now) {
        const double elapsed = now - start;
        // Still in its delay: nothing is written, so the node keeps the value it has.
        if (elapsed < 0) return false;
        // Read again on each update to follow moving ends. Once an end is gone, its last known
        // position stays in use.
        if (fromNode) from = fromNode->Position();
        if (toNode) to = toNode->Position();
        // A duration of 0 ends at the first update, even for a loop, which also keeps the division
        // below from a zero divisor. With 0.2 seconds, an elapsed time of 0.1995 already counts as
        // the end.
        if (seconds <= 0 || (repeat == Repeat::Once && elapsed + kTolerance >= seconds)) {
            // Writes the target itself and not an eased value, so the tween ends exactly on it.
            Write(to);
            return true;
        }
        const double legs = elapsed / seconds;
        // After 1.25 legs a loop is at 0.25 of its way again, while a ping-pong is on its way back
        // at 1 - |1.25 - 1| = 0.75.
        const double progress = repeat == Repeat::PingPong ? 1 - std::abs(std::fmod(legs, 2) - 1) : std::fmod(legs, 1);
        Write(from + (to - from) * Eased(easing, static_cast<float>(progress)));
        return false;
    }
};

struct TweenList {
    std::vector<Running> running;
    std::vector<Callback> due;
    std::uint64_t lastId = 0;
};

TweenList& List() {
    return Immortal<TweenList>();
}

std::uint64_t Begin(Running tween) {
    // Must come before the append, or it would remove the new tween as well.
    Tween::Stop(tween.node, tween.kind);
    tween.id = ++List().lastId;
    tween.start = Time::Elapsed();
    return List().running.emplace_back(std::move(tween)).id;
}

/// Does nothing once the tween is over.
template <class Change>
void Adjust(std::uint64_t id, Change change) {
    auto& running = List().running;
    // A binary search, which needs ids in rising order: Begin appends ever higher ones, and
    // erasing keeps the order of the rest.
    const auto found = std::ranges::lower_bound(running, id, {}, &Running::id);
    if (found != running.end() && found->id == id) change(*found);
}

}  // namespace

Tween Tween::Move(const Ref<Node>& node, float seconds, Vec3 localPosition) {
    return Tween(Begin({node, Kind::Position, seconds, node->LocalPosition(), localPosition}));
}

Tween Tween::MoveInWorld(const Ref<Node>& node, float seconds, Vec3 worldPosition) {
    // Shares its kind with Move, so either one replaces the other on the same node.
    return Tween(Begin({node, Kind::Position, seconds, node->Position(), worldPosition, true}));
}

Tween Tween::Scale(const Ref<Node>& node, float seconds, Vec3 scale) {
    return Tween(Begin({node, Kind::Scale, seconds, node->LocalScale(), scale}));
}

Tween Tween::Rotate(const Ref<Node>& node, float seconds, float degrees) {
    return Tween(Begin({node, Kind::Angle, seconds, Vec3(node->LocalAngle()), Vec3(degrees)}));
}

Tween Tween::Fade(const Ref<Node>& node, float seconds, float alpha) {
    // A widget is preferred to other visuals, and one is added only if the node has neither.
    Ref<Visual> visual = node->Get<Widget>();
    if (!visual) visual = node->Get<Visual>();
    if (!visual) visual = node->Add<Widget>();
    Running tween{node, Kind::Alpha, seconds, Vec3(visual->Alpha()), Vec3(alpha)};
    tween.visual = visual;
    return Tween(Begin(std::move(tween)));
}

Tween Tween::Zoom(const Ref<Node>& node, float seconds, float orthographicSize) {
    const Ref<Camera> camera = node->Require<Camera>(".");
    Running tween{node, Kind::CameraSize, seconds, Vec3(camera->OrthographicSize()), Vec3(orthographicSize)};
    tween.camera = camera;
    return Tween(Begin(std::move(tween)));
}

Tween Tween::Travel(const Ref<Node>& node, float seconds, const Ref<Node>& from, const Ref<Node>& to) {
    Running tween{node, Kind::Travel, seconds, from->Position(), to->Position(), true};
    tween.fromNode = from;
    tween.toNode = to;
    // Puts the node at the start at once, rather than at the first update.
    tween.Write(tween.from);
    return Tween(Begin(std::move(tween)));
}

void Tween::Stop(const Ref<Node>& node, Kind kind) {
    std::erase_if(List().running, [&](const Running& tween) { return tween.kind == kind && tween.node == node; });
}

void Tween::StopAll(const Ref<Node>& node) {
    std::erase_if(List().running, [&](const Running& tween) { return tween.node == node; });
}

// The node is tested first, because records whose node is gone stay listed until the next update
// and an empty handle could match them.
bool Tween::IsRunning(const Ref<Node>& node, Kind kind) {
    const auto matches = [&](const Running& tween) { return tween.kind == kind && tween.node == node; };
    return node && std::ranges::any_of(List().running, matches);
}

Tween Tween::From(Vec3 value) const {
    Adjust(mId, [value](Running& tween) {
        tween.from = value;
        if (tween.node) tween.Write(value);
    });
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Counts from this call, so a second delay replaces the first instead of adding to it.
    Adjust(mId, [seconds](Running& tween) { tween.start = Time::Elapsed() + seconds; });
    return *this;
}

Tween Tween::Ease(Easing easing) const {
    Adjust(mId, [easing](Running& tween) { tween.easing = easing; });
    return *this;
}

Tween Tween::Loop() const {
    Adjust(mId, [](Running& tween) { tween.repeat = Repeat::Loop; });
    return *this;
}

Tween Tween::PingPong() const {
    Adjust(mId, [](Running& tween) { tween.repeat = Repeat::PingPong; });
    return *this;
}

Tween Tween::OnFinished(Callback callback) const {
    // Capturing by reference is fine here, since Adjust calls the change before it returns.
    Adjust(mId, [&callback](Running& tween) { tween.onFinished = std::move(callback); });
    return *this;
}

void Tween::UpdateAll() {
    TweenList& list = List();
    const double now = Time::Elapsed();
    for (Running& tween : list.running) {
        if (!tween.node || !tween.Advance(now)) continue;
        // An empty handle marks the tween as finished. The handle of a dead node reads the same,
        // so one sweep below removes both, though only the finished ones have queued a callback.
        tween.node = {};
        if (tween.onFinished) list.due.push_back(std::move(tween.onFinished));
    }
    std::erase_if(list.running, [](const Running& tween) { return !tween.node; });

    // Only now, since a callback may start and stop tweens.
    for (const Callback& callback : list.due) Guarded(callback);
    // Starting or stopping tweens changes only the running list, so this one holds still during
    // the calls. It is emptied so that no callback comes again in the next update.
    list.due.clear();
}

}  // namespace lune
