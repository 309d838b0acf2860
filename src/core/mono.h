#pragma once

#include <functional>
#include <string_view>

#include "engine/reflect/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace lune {

/// The base of the game's components, with shorthand for finding and moving nodes.
class QZVMono : public Component {
    REFLECTED(QZVMono, Component);

public:
    /// Answers whether the walk goes on.
    using OnTraverseCallback = std::function<bool(const Ref<Node>&, const ArgList&)>;

    /// A node is its own transform.
    Ref<Node> _Transform() const { return GetNode(); }

    /// With `isReset` the node then sits at its parent's origin; without, it keeps its place in the world.
    static void SetParent(const Ref<Node>& node, const Ref<Node>& parent, bool isReset) {
        node->SetParent(parent, isReset ? Keep::Nothing : Keep::WorldPose);
    }
    static void ResetTransform(const Ref<Node>& node) { node->ResetPose(); }

    /// Visits the node and then all below it, depth first. False when the callback stopped the walk.
    static bool Traverse(const Ref<Node>& node, const OnTraverseCallback& callback, const ArgList& args = {});
    /// The same without the node itself.
    static bool TraverseChild(const Ref<Node>& node, const OnTraverseCallback& callback, const ArgList& args = {});
    bool Traverse(const OnTraverseCallback& callback, const ArgList& args = {}) const {
        return Traverse(GetNode(), callback, args);
    }

    /// The node at `path`, or its component T. What is missing is logged as an error, and the result is empty.
    template <class T = Node>
    static Ref<T> QZVGetChild(const Ref<Node>& node, std::string_view path, Where where = Where::current()) {
        Ref<T> found = node->Find<T>(path);
        if (!found) LogMissingChild(*node, path, where);
        return found;
    }
    template <class T = Node>
    Ref<T> QZVGetChild(std::string_view path, Where where = Where::current()) const {
        return QZVGetChild<T>(GetNode(), path, where);
    }

    /// The node's component T, added if it has none.
    template <class T>
    static Ref<T> QZVAddComponent(const Ref<Node>& go) {
        return go->GetOrAdd<T>();
    }
    template <class T>
    Ref<T> QZVAddComponent() const {
        return Owner().GetOrAdd<T>();
    }

private:
    static void LogMissingChild(Node& node, std::string_view path, Where where);
};

}  // namespace lune
