/*
 * Keeps the scene tree, in which each node owns its children and components, and moves subtrees
 * with Detach and Adopt. Whether a node is really active is cached in mActive, and RefreshActivity
 * must follow a change of parent or of the node's own switch. It updates the flags of the subtree
 * first, then runs creation hooks, then enable or disable hooks. Destroying switches the subtree
 * off in the same way before its components are finished and the scene takes it over.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scene.h"

namespace lune {

Node::Node(std::string name) : mName(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = (parent ? *parent : Scene::Top()).Adopt(std::make_unique<Node>(std::move(name)));
    // A node starts out inactive, and becomes active here if its parent is.
    node.RefreshActivity();
    return &node;
}

Ref<Node> Node::Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
    return Instantiate(original, parent, original->mPosition);
}

Ref<Node> Node::Instantiate(const Ref<Node>& original, const Ref<Node>& parent, Vec3 localPosition) {
    return Instantiate(original, parent, localPosition, original->mScale);
}

Ref<Node> Node::Instantiate(const Ref<Node>& original, const Ref<Node>& parent, Vec3 localPosition, Vec3 localScale) {
    // Fields are copied only once the whole copy stands, since they may refer to any part of it.
    CloneMap map;
    std::unique_ptr<Node> copy = original->CopyTree(map);
    original->ForEachComponent(
        [&](Component& source) { source.Class().CopyFields(source, *map.Redirect(Ref<Component>(&source)), map); });
    // The pose is set while the copy has no parent and is inactive, so the creation hooks run by
    // RefreshActivity find it in place.
    copy->SetLocalPosition(localPosition);
    copy->SetLocalScale(localScale);

    Ref<Node> instance = &(parent ? *parent : Scene::Top()).Adopt(std::move(copy));
    instance->RefreshActivity();
    return instance;
}

std::unique_ptr<Node> Node::CopyTree(CloneMap& map) const {
    auto copy = std::make_unique<Node>(mName);
    map.Add(*this, *copy);
    copy->mLayer = mLayer;
    copy->mPosition = mPosition;
    copy->mScale = mScale;
    copy->mAngle = mAngle;
    copy->mActiveSelf = mActiveSelf;
    for (const auto& source : mComponents) {
        // Attach, unlike Add, runs no hooks; the fields of the copy are not filled in yet.
        Component& component = copy->Attach(source->Class().CreateLike(*source));
        component.mEnabled = source->mEnabled;
        map.Add(*source, component);
    }
    for (const auto& child : mChildren) copy->Adopt(child->CopyTree(map));
    return copy;
}

void Node::Destroy() {
    // A hook may call Destroy again while this one is under way; mDying turns that call into
    // nothing.
    if (mDying || !IsAlive()) return;
    mDying = true;
    SetActive(false);

    // The list holds handles, because a destroy hook may remove components that are still to come;
    // their handles are then skipped.
    for (const Ref<Component>& component : GetAllInChildren<Component>()) {
        if (component) component->Finish();
    }
    // A destroy hook may have destroyed a node above this one, and this one with it.
    if (!IsAlive()) return;
    MarkTreeDead();
    Scene::Bury(Detach());
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children()) {
        if (child) child->Destroy();
    }
}

void Node::MarkTreeDead() {
    MarkDead();
    for (const auto& component : mComponents) component->MarkDead();
    for (const auto& child : mChildren) child->MarkTreeDead();
}

std::string Node::Path() const {
    // ParentNode hides the scene's own top container, so a path starts with the name of the node
    // below it.
    return ParentNode() ? mParent->Path() + "/" + mName : mName;
}

void Node::SetActive(bool active) {
    // Once dying, a node cannot be switched on again by its own hooks.
    mActiveSelf = active && !mDying;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Without a parent a node counts as inactive, whatever its own switch says.
    const bool active = mActiveSelf && mParent && mParent->mActive;
    if (active == mActive) return;

    // All flags change before any hook runs, and every hook looks at them anew: hooks may switch nodes themselves.
    std::vector<Ref<Component>> affected;
    MarkActive(active, affected);
    Scene::NoteChange();
    for (const Ref<Component>& component : affected) {
        // Creation gets a pass of its own, so that OnCreate has had its turn throughout the
        // subtree before the first OnEnable of the next loop. When switching off, tasks stop
        // before any OnDisable.
        if (component) active ? component->CreateOnce() : component->StopAllTasks();
    }
    for (const Ref<Component>& component : affected) {
        if (component) component->RefreshRunning();
    }
}

void Node::MarkActive(bool active, std::vector<Ref<Component>>& affected) {
    mActive = active;
    for (const auto& component : mComponents) affected.emplace_back(component.get());
    for (const auto& child : mChildren) {
        // A child that is switched off itself is inactive either way, so its whole subtree is left
        // out and gets no hooks.
        if (child->mActiveSelf) child->MarkActive(active, affected);
    }
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    if (!IsAlive()) throw Error(fmt::format("\"{}\" was destroyed, and can have no parent", mName));
    Node& target = parent ? *parent : Scene::Top();
    // A node put below itself would form a ring of owners, cut off from the scene.
    if (target.IsInside(*this)) throw Error(fmt::format("\"{}\" cannot be put inside itself", Path()));

    if (&target != mParent) {
        // The world pose has to be read before Detach, while the old parent still counts in it.
        const Vec3 position = Position();
        const Vec3 scale = WorldScale();
        const float angle = Angle();
        target.Adopt(Detach());
        // Under a flat parent no local pose could give back the world pose, so the local one stays
        // as it was.
        if (keep == Keep::WorldPose && !target.ToWorld().IsFlat()) {
            SetPosition(position);
            SetAngle(angle);
            // World scale 2 under a parent of world scale 4 becomes local scale 0.5. The local z
            // scale is kept.
            SetLocalScale({Vec2(scale) / Vec2(target.WorldScale()), mScale.z});
        }
    }
    if (keep == Keep::Nothing) ResetPose();
    // Comes last, so that hooks see the new parent and the final pose.
    RefreshActivity();
}

// Appends the child but leaves its activity alone; RefreshActivity is up to the caller.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->mParent = this;
    child->MarkMoved();
    Scene::NoteChange();
    return *mChildren.emplace_back(std::move(child));
}

// The caller receives the only owner of the subtree, and dropping the result would delete it. A
// node without a parent throws in SiblingIndex.
std::unique_ptr<Node> Node::Detach() {
    const int index = SiblingIndex();
    auto& siblings = mParent->mChildren;
    const auto place = siblings.begin() + index;
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    mParent = nullptr;
    Scene::NoteChange();
    return self;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!mParent) throw Error(fmt::format("\"{}\" is not in the scene", mName));
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* parent = mParent;
    std::unique_ptr<Node> self = Detach();
    // The link is restored by hand, since the parent and the pose stay the same and no hook needs
    // to run.
    mParent = parent;
    // The count no longer includes this node. Of three children two remain, so index 5 becomes 2,
    // the last place, and -1 becomes 0.
    parent->mChildren.insert(parent->mChildren.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Node* Node::FindNode(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](Node* next) {
        // At the last step the node itself is the answer; otherwise the rest of the path is looked
        // up from there. For "Panel/Title" that rest is "Title".
        return !next || slash == std::string_view::npos ? next : next->FindNode(path.substr(slash + 1));
    };
    // An empty step stays on this node, so an empty path finds the node itself and a trailing
    // slash changes nothing.
    if (step.empty() || step == ".") return follow(this);
    if (step == "..") return follow(ParentNode());
    for (const auto& child : mChildren) {
        // Siblings may share a name: if the first match lacks the rest of the path, the next one
        // is tried.
        if (Node* found = child->mName == step ? follow(child.get()) : nullptr) return found;
    }
    return nullptr;
}

void Node::ThrowMissing(std::string_view path, Where where) const {
    throw Error(fmt::format("\"{}\" has no \"{}\" of the kind asked for", Path(), path), where);
}

Ref<Component> Node::Add(std::unique_ptr<Component> component) {
    Ref<Component> added = &Attach(std::move(component));
    added->CreateOnce();
    // OnCreate may have destroyed the component, which leaves the handle empty. On an inactive
    // node neither call runs a hook; that waits for its activation.
    if (added) added->RefreshRunning();
    return added;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->mNode = this;
    return *mComponents.emplace_back(std::move(component));
}

Ref<Component> Node::Get(const ClassInfo& type) const {
    return FindComponent(type);
}

Component* Node::FindComponent(const ClassInfo& type) const {
    for (const auto& component : mComponents) {
        if (component->Class().IsA(type)) return component.get();
    }
    return nullptr;
}

// Walks the live lists, a node's own components before its children, so the visitor must not add
// or remove any.
void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : mComponents) visit(*component);
    for (const auto& child : mChildren) child->ForEachComponent(visit);
}

}  // namespace lune
