/*
 * Takes a component through its life: created once, switched between running and idle, finished
 * once. RefreshRunning compares the flags with the scene slot, and the enable and disable hooks
 * are called from there. Tasks and delayed calls are passed on to Scheduler and DelayedCalls,
 * under this component and a name.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tasks/delayed_calls.h"
#include "engine/tasks/scheduler.h"

namespace lune {

const ClassInfo& Component::StaticClass() {
    static const ClassInfo& info = ClassInfo::Define("Component", nullptr, typeid(Component), nullptr);
    return info;
}

Ref<Node> Component::GetNode() const {
    return mNode;
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (mFinished) return;
    Finish();
    // A hook run by Finish may have destroyed the whole node, and this component with it; then
    // nothing is left to do.
    if (!IsAlive()) return;
    MarkDead();
    auto& siblings = mNode->mComponents;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The scene takes ownership before the emptied place is erased, so the component outlives this
    // call on itself.
    Scene::Bury(std::move(*place));
    siblings.erase(place);
    Scene::NoteChange();
}

void Component::Call(std::string_view method, const ArgList& args) {
    const MethodInfo* info = Class().FindMethod(method);
    if (!info) throw Error(fmt::format("{} has no method \"{}\"", Class().Name(), method));
    if (args.Size() != info->arity) {
        throw Error(fmt::format("{}::{} takes {} arguments, not {}", Class().Name(), method, info->arity, args.Size()));
    }
    info->call(*this, args);
}

TaskHandle Component::StartTask(std::string_view name, Task task) {
    if (mFinished || !mNode->IsActive()) {
        Log::Info(fmt::format("A task was not started, because \"{}\" is inactive", mNode->Path()));
        return {};
    }
    // Set before the start, as a task runs at once. Components that never had a task skip the
    // scheduler in StopAllTasks.
    mHasHadTasks = true;
    return Scheduler::Start(*this, name, std::move(task));
}

void Component::StopTask(std::string_view name) {
    Scheduler::Stop(*this, name);
}

void Component::StopAllTasks() {
    if (mHasHadTasks) Scheduler::Stop(*this, std::nullopt);
}

void Component::Invoke(std::string_view name, float delay, Callback call) {
    DelayedCalls::Add(*this, name, delay, std::nullopt, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period, Callback call) {
    DelayedCalls::Add(*this, name, delay, period, std::move(call));
}

bool Component::IsInvoking(std::string_view name) const {
    return DelayedCalls::IsPending(*this, name);
}

void Component::CancelInvoke(std::string_view name) {
    DelayedCalls::Cancel(*this, name);
}

void Component::CancelAllInvokes() {
    DelayedCalls::Cancel(*this, std::nullopt);
}

void Component::CreateOnce() {
    if (mCreated || mFinished || !mNode->IsActive()) return;
    // Set before the hook, so a hook that switches its node off and on does not get a second
    // OnCreate.
    mCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool shouldRun = mCreated && !mFinished && mEnabled && mNode->IsActive();
    if (shouldRun == IsRunning()) return;
    if (shouldRun) {
        Scene::Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Scene::Dismiss(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (mFinished) return;
    // Set first: it makes RefreshRunning choose the disable branch, and keeps hooks from starting
    // tasks or finishing this again.
    mFinished = true;
    StopAllTasks();
    RefreshRunning();
    if (mCreated) Guarded([this] { OnDestroy(); });
}

}  // namespace lune
