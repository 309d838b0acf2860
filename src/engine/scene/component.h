#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/args.h"
#include "engine/reflect/reflected.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;

/// A piece of behaviour or looks on a node. It runs while it is enabled and its node is active.
/// An error in a hook is logged and ends only that hook.
class Component : public Object {
public:
    static const ClassInfo& StaticClass();
    virtual const ClassInfo& Class() const { return StaticClass(); }

    /// A handle to the node this lies on.
    Ref<Node> GetNode() const;
    /// The same node, without a handle.
    Node& Owner() const { return *mNode; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// True between the enable hook and the disable hook.
    bool IsRunning() const { return mSlot != kNoSlot; }

    /// Takes this component off its node at once. Its memory lasts to the end of the frame.
    void Destroy();

    /// Calls a method registered with METHOD. An unknown name or unfitting arguments are errors.
    void Call(std::string_view method, const ArgList& args = {});

    // Tasks run at once to their first wait, and end when stopped or when the node is deactivated.
    // On an inactive node none starts.

    TaskHandle StartTask(Task task) { return StartTask({}, std::move(task)); }
    /// A plain start: tasks of the same name run on.
    TaskHandle StartTask(std::string_view name, Task task);
    void StopTask(const TaskHandle& task) { task.Stop(); }
    void StopTask(std::string_view name);
    void StopAllTasks();

    // Delayed calls count game time, also while the node is inactive, until cancelled or destroyed.

    void Invoke(std::string_view name, float delay, Callback call);
    void InvokeRepeating(std::string_view name, float delay, float period, Callback call);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();

protected:
    /// Once: when added or instantiated, or at the node's first activation. Template fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every component's OnUpdate, and after tweens and tasks.
    virtual void OnLateUpdate() {}
    /// Once for every Time::kFixedDelta of game time.
    virtual void OnFixedUpdate() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scene;

    static constexpr int kNoSlot = -1;

    void CreateOnce();
    void RefreshRunning();
    void Finish();

    Node* mNode = nullptr;
    int mSlot = kNoSlot;  ///< Place in the scene's list of running components.
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mFinished = false;
    bool mHasHadTasks = false;
};

}  // namespace lune
