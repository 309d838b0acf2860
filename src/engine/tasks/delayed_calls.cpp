/*
 * Keeps all pending calls in one list, which RunDue counts down and runs. An empty owner marks a
 * call as finished, and a destroyed owner reads the same way, so its calls lapse without being
 * cancelled. Entries are erased only after the walk, which lets a running call add or cancel
 * others, itself included.
 */
#include "engine/tasks/delayed_calls.h"

#include <algorithm>
#include <list>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/singleton.h"
#include "engine/scene/component.h"

namespace lune {
namespace {

struct DelayedCall {
    Ref<Component> owner;  ///< Emptied when the call is done or cancelled.
    std::string name;
    float secondsLeft;
    std::optional<float> period;
    Callback call;
    std::int64_t addedInFrame;

    bool Matches(const Component& component, std::optional<std::string_view> wanted) const {
        return owner.Get() == &component && (!wanted || name == *wanted);
    }
};

// A list, so that a call may add others while it runs.
using CallList = std::list<DelayedCall>;

}  // namespace

void DelayedCalls::Add(Component& owner, std::string_view name, float delay, std::optional<float> period,
                       Callback call) {
    Immortal<CallList>().push_back({&owner, std::string(name), delay, period, std::move(call), Time::FrameCount()});
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) {
    return std::ranges::any_of(Immortal<CallList>(), [&](const auto& call) { return call.Matches(owner, name); });
}

void DelayedCalls::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : Immortal<CallList>()) {
        if (call.Matches(owner, name)) call.owner = {};
    }
}

void DelayedCalls::RunDue() {
    constexpr float kRoundingSlack = 1e-4f;
    CallList& calls = Immortal<CallList>();
    for (DelayedCall& call : calls) {
        // A call added by another one lands at the end of this same walk; skipping it starts its
        // delay with the next frame.
        if (!call.owner || call.addedInFrame == Time::FrameCount()) continue;
        call.secondsLeft -= Time::Delta();
        if (call.secondsLeft > kRoundingSlack) continue;

        if (call.period) {
            // Adding the period keeps the overshoot: with a period of 0.5 and frames of 0.2, the
            // call runs at -0.1 and has 0.4 left. It runs at most once a frame, however long the
            // frame was.
            call.secondsLeft += *call.period;
        } else {
            // Emptied before the call runs, so that IsPending no longer finds it from inside.
            call.owner = {};
        }
        Guarded(call.call);
    }
    calls.remove_if([](const DelayedCall& call) { return !call.owner; });
}

}  // namespace lune
