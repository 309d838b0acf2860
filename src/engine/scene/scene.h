#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace lune {

/// The one tree of live nodes, and the hooks that run over it.
class Scene {
public:
    /// The nameless node above all live ones. It is nobody's Parent().
    static Node& Top();
    /// The same for templates. It is never active, so nothing below it is ever created.
    static Node& Shelf();

    /// The first active node of that name, depth first; empty when there is none.
    static Ref<Node> Find(std::string_view name);

    /// Changes whenever a node is added, moved in the tree, switched or destroyed, or a component starts or stops
    /// running. What was gathered from the tree holds as long as this stays the same.
    static std::uint64_t Version();

    // The phases of a frame, for Frame::Step.

    static void RunStartHooks();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void FreeDestroyed();

    // Life-cycle notices to every running component, for Application.

    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    static void NoteChange();
    static void Enlist(Component& component);
    static void Dismiss(Component& component);
    static void Bury(std::unique_ptr<Object> object);
    static void RunHook(void (Component::*hook)());
};

}  // namespace lune
