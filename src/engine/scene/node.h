#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lune {

/// What a node keeps when it moves to another parent.
enum class Keep { WorldPose, LocalPose, Nothing };

/// A named place in the scene, with ordered children and any number of components.
/// Lookups and positions work on inactive nodes too. The maths is 2D: z is stored, but world z is always 0.
class Node final : public Object {
public:
    /// A new, active, empty node; at the top of the scene when there is no parent.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
    /// A copy of a template or of any subtree, with the original's name and local pose. References into the
    /// subtree are redirected to the copy. Creation hooks run before this returns, unless the copy is inactive.
    static Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = {});
    static Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent, Vec3 localPosition);
    /// Also in a scale of its own, which the creation hooks already see.
    static Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent, Vec3 localPosition,
                                 Vec3 localScale);

    /// For Create and the scene's own containers.
    explicit Node(std::string name);
    ~Node() override;

    /// Takes the subtree out of the scene at once. Its memory lasts to the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;
    /// The collision layer; "UI" unless set.
    const std::string& Layer() const { return mLayer; }
    void SetLayer(std::string layer) { mLayer = std::move(layer); }

    // Activity. A node is active when it and all above it are switched on.

    void SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActive() const { return mActive; }

    // The tree.

    Ref<Node> Parent() const { return ParentNode(); }
    /// As Parent, for walks that need no handle; null at the top.
    Node* ParentNode() const { return mParent && mParent->mParent ? mParent : nullptr; }
    /// Makes this the last child of `parent`.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPose);
    /// True for this node itself too.
    bool IsInside(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Ref<Node> Child(int index, Where where = Where::current()) const { return At(mChildren, index, where).get(); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// The children themselves, for walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildView() const { return mChildren; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The node at a path of child names ("." and ".." work too), or its component T; empty when there is none.
    template <class T = Node>
    Ref<T> Find(std::string_view path) {
        Node* node = FindNode(path);
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->Get<T>() : Ref<T>();
        }
    }
    /// As Find, but finding nothing is an error.
    template <class T = Node>
    Ref<T> Require(std::string_view path, Where where = Where::current()) {
        Ref<T> found = Find<T>(path);
        if (!found) ThrowMissing(path, where);
        return found;
    }

    // Components. T may be a base class or an interface.

    template <class T>
    Ref<T> Add() {
        return Add(std::make_unique<T>()).template As<T>();
    }
    Ref<Component> Add(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        if constexpr (requires { requires std::same_as<typename T::Self, T>; }) {
            // The registered classes answer several times quicker than a dynamic_cast.
            return static_cast<T*>(FindComponent(T::StaticClass()));
        } else {
            for (const auto& component : mComponents) {
                if (dynamic_cast<T*>(component.get())) return Ref<Component>(component.get()).As<T>();
            }
            return {};
        }
    }
    /// The first component of that class or of one derived from it.
    Ref<Component> Get(const ClassInfo& type) const;
    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    /// The first T on this node or below it, depth first.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }
    /// Every T on this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        ForEachComponent([&](Component& component) {
            if (Ref<T> match = Ref<Component>(&component).As<T>()) found.push_back(std::move(match));
        });
        return found;
    }
    /// The nearest T on this node or above it.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }
    /// The components themselves, for walks that change nothing.
    std::span<const std::unique_ptr<Component>> ComponentView() const { return mComponents; }

    // The pose relative to the parent. Angles are degrees, counter-clockwise.

    Vec3 LocalPosition() const { return mPosition; }
    Vec3 LocalScale() const { return mScale; }
    float LocalAngle() const { return mAngle; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, 0}); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalAngle(float degrees);
    void ResetPose();

    // The pose in the world.

    Vec3 Position() const { return {ToWorld().origin, 0}; }
    Vec3 WorldScale() const;
    float Angle() const;
    /// Does nothing under a parent of scale 0, where no local position would get there.
    void SetPosition(Vec3 position);
    void SetAngle(float degrees);

    const Affine& ToWorld() const {
        if (mWorldStale) UpdateWorld();
        return mWorld;
    }
    Vec3 LocalToWorld(Vec3 point) const { return {ToWorld().Apply(Vec2(point)), 0}; }
    Vec3 WorldToLocal(Vec3 point) const { return {ToWorld().Inverse().Apply(Vec2(point)), 0}; }

private:
    friend class Component;
    friend class Scene;

    Component* FindComponent(const ClassInfo& type) const;
    Node* FindNode(std::string_view path);
    [[noreturn]] void ThrowMissing(std::string_view path, Where where) const;
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> CopyTree(CloneMap& map) const;
    void MarkTreeDead();

    void RefreshActivity();
    void MarkActive(bool active, std::vector<Ref<Component>>& affected);

    void MarkMoved();
    void UpdateWorld() const;

    std::string mName;
    std::string mLayer = "UI";
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;

    Vec3 mPosition{0};
    Vec3 mScale{1};
    float mAngle = 0;
    mutable Affine mWorld;
    mutable bool mWorldStale = true;

    bool mActiveSelf = true;
    bool mActive = false;
    bool mDying = false;
};

}  // namespace lune
