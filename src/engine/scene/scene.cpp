/*
 * Holds the roots of the live and template trees, the list of running components and the objects
 * waiting to be freed, all in one shared state. Components join and leave the list through Enlist
 * and Dismiss, and the frame phases walk it to call their hooks. Nothing is taken out of the list
 * or freed until FreeDestroyed, which must not be called during a walk, since it shrinks the list
 * below the count the walk has fixed.
 */
#include "engine/scene/scene.h"

#include <vector>

#include "engine/base/singleton.h"

namespace lune {
namespace {

struct SceneState {
    Node top{""};
    Node shelf{""};
    std::uint64_t version = 0;
    /// In the order they were enabled. One that stops leaves a hole until the end of the frame, so that the list
    /// may change while it is walked.
    std::vector<Component*> running;
    bool hasHoles = false;
    bool hasUnstarted = false;
    std::vector<std::unique_ptr<Object>> destroyed;
};

SceneState& State() {
    return Immortal<SceneState>();
}

/// Visits those running now; the ones that join on the way wait for the next walk.
template <class Visit>
void ForEachRunning(Visit visit) {
    const std::vector<Component*>& running = State().running;
    // Walks by index because a hook may enlist components and make the vector reallocate. Each
    // slot is read when its turn comes, so one dismissed earlier in the walk is skipped.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (Component* component = running[i]) Guarded([&] { visit(*component); });
    }
}

Node* FindActive(const Node& parent, std::string_view name) {
    for (const auto& child : parent.ChildView()) {
        // An inactive node hides its whole subtree from the search.
        if (!child->IsActive()) continue;
        if (Node* found = child->Name() == name ? child.get() : FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node& Scene::Top() {
    Node& top = State().top;
    top.mActive = true;
    return top;
}

Node& Scene::Shelf() {
    return State().shelf;
}

Ref<Node> Scene::Find(std::string_view name) {
    return FindActive(Top(), name);
}

std::uint64_t Scene::Version() {
    return State().version;
}

void Scene::RunStartHooks() {
    // The flag is cleared before the walk, so a component enlisted by some OnStart raises it again
    // and gets another pass before the phase goes on.
    while (std::exchange(State().hasUnstarted, false)) {
        ForEachRunning([](Component& component) {
            // Marked first, so that OnStart is not called a second time, even if it throws or its
            // component is later enlisted again.
            if (!std::exchange(component.mStarted, true)) component.OnStart();
        });
    }
}

void Scene::RunHook(void (Component::*hook)()) {
    RunStartHooks();
    ForEachRunning([hook](Component& component) { (component.*hook)(); });
}

void Scene::RunFixedUpdate() {
    RunHook(&Component::OnFixedUpdate);
}

void Scene::RunUpdate() {
    RunHook(&Component::OnUpdate);
}

void Scene::RunLateUpdate() {
    RunHook(&Component::OnLateUpdate);
}

// Closes the holes and renumbers the slots, as Dismiss relies on them: in [A, null, C], C moves
// from slot 2 to 1. The buried objects are swapped out before they are cleared, because a
// destructor may bury more; the loop repeats until none are left.
void Scene::FreeDestroyed() {
    SceneState& state = State();
    if (std::exchange(state.hasHoles, false)) {
        std::erase(state.running, nullptr);
        for (int slot = 0; Component * component : state.running) component->mSlot = slot++;
    }
    while (!state.destroyed.empty()) std::exchange(state.destroyed, {}).clear();
}

void Scene::NotifyFocus(bool hasFocus) {
    ForEachRunning([=](Component& component) { component.OnFocus(hasFocus); });
}

void Scene::NotifyPause(bool paused) {
    ForEachRunning([=](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Scene::NoteChange() {
    ++State().version;
}

void Scene::Enlist(Component& component) {
    SceneState& state = State();
    component.mSlot = static_cast<int>(state.running.size());
    state.running.push_back(&component);
    // One dismissed before its start still counts as unstarted here.
    state.hasUnstarted |= !component.mStarted;
    NoteChange();
}

void Scene::Dismiss(Component& component) {
    At(State().running, std::exchange(component.mSlot, Component::kNoSlot)) = nullptr;
    State().hasHoles = true;
    NoteChange();
}

void Scene::Bury(std::unique_ptr<Object> object) {
    State().destroyed.push_back(std::move(object));
}

}  // namespace lune
