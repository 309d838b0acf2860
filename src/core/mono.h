#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/reflect/args.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace lune {

/// The base of the game's components, with shorthand for finding and moving nodes.
class QZVMono : public Component {
    REFLECTED(QZVMono, Component);

public:
    /// Answers whether the walk goes on.
    using OnTraverseCallback = std::function<bool(Node&, const ArgList&)>;

    Node& _Transform() const { return GetNode(); }

    /// With `isReset` the node then sits at its parent's origin; without, it keeps its place in the world.
    static void SetParent(Node& node, Node& parent, bool isReset);
    static void ResetTransform(Node& node);

    /// Visits the node and then all below it, depth first. False when the callback stopped the walk.
    static bool Traverse(Node& node, const OnTraverseCallback& callback, const ArgList& args = {});
    /// The same without the node itself.
    static bool TraverseChild(Node& node, const OnTraverseCallback& callback, const ArgList& args = {});
    bool Traverse(const OnTraverseCallback& callback, const ArgList& args = {}) const {
        return Traverse(_Transform(), callback, args);
    }

    /// The node at `path`, or its component T. What is missing is logged as an error, and the result is empty.
    template <typename T = Node>
    static Ref<T> QZVGetChild(const Node& node, std::string_view path) {
        Ref<Node> child = FindOrLog(node, path);
        if constexpr (std::is_same_v<T, Node>) {
            return child;
        } else {
            Ref<T> component = child ? child->GetComponent<T>() : Ref<T>();
            if (child && !component) LogMissingComponent(path);
            return component;
        }
    }
    template <typename T = Node>
    Ref<T> QZVGetChild(std::string_view path) const {
        return QZVGetChild<T>(_Transform(), path);
    }

    /// The node's component T, added if it has none.
    template <typename T>
    static Ref<T> QZVAddComponent(Node& go) {
        Ref<T> existing = go.GetComponent<T>();
        return existing ? existing : Ref<T>(go.AddComponent<T>());
    }
    template <typename T>
    Ref<T> QZVAddComponent() const {
        return QZVAddComponent<T>(_Transform());
    }

private:
    static Ref<Node> FindOrLog(const Node& node, std::string_view path);
    static void LogMissingComponent(std::string_view path);
};

}  // namespace lune
