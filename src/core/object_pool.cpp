/*
 * Circulates nodes between their users and one queue per template name. Obtain hands out the node
 * parked longest or, when none is left, has NewObject build one; Recycle hides a node and reads
 * its PoolTag to find the queue it goes back to. Both maps are keyed by the name without the
 * folder, so equal names in two folders share one template and one queue.
 */
#include "core/object_pool.h"

#include <algorithm>

#include "core/tools.h"
#include "engine/assets/templates.h"

namespace lune {

REGISTER_CLASS(PoolTag) {
    FIELD(TagName);
}

REGISTER_CLASS(QZVObjectPool) {
    FIELD(mCacheRoot);
}

void QZVObjectPool::OnCreate() {
    mInstance = this;
}

Ref<Node> QZVObjectPool::Obtain(const std::string& objName, const std::string& pathPrefix) {
    std::deque<Ref<Node>>& parked = pool[objName];
    while (!parked.empty()) {
        Ref<Node> obj = std::move(parked.front());
        parked.pop_front();
        // An empty reference is dropped for good, and the search goes on with the next parked
        // node.
        if (!obj) continue;
        obj->SetActive(true);
        return obj;
    }
    return NewObject(objName, pathPrefix);
}

Ref<Node> QZVObjectPool::NewObject(const std::string& objName, const std::string& pathPrefix) {
    const Ref<Node> prefab = GetPrefab(pathPrefix, objName);
    QZVTools::Assert(static_cast<bool>(prefab), R"(There is no template "{0}" in "Prefabs/{1}")", objName, pathPrefix);
    Ref<Node> obj = Node::Instantiate(prefab);
    QZVAddComponent<PoolTag>(obj)->TagName = objName;
    obj->SetActive(true);
    obj->SetName(objName);
    return obj;
}

Ref<Node> QZVObjectPool::GetPrefab(const std::string& pathPrefix, const std::string& prefabName) {
    // The first folder asked for settles the name: after "a" and "Coin", a call for "b" and "Coin"
    // still returns what "a" gave.
    if (const auto known = prefabs.find(prefabName); known != prefabs.end()) return known->second;
    const std::string folder = pathPrefix.empty() ? "Prefabs/" : "Prefabs/" + pathPrefix + "/";
    return prefabs[prefabName] = Templates::Load(folder + prefabName);
}

void QZVObjectPool::Recycle(const Ref<Node>& obj) {
    obj->SetActive(false);
    const Ref<PoolTag> tag = obj->Get<PoolTag>();
    if (!tag) {
        QZVTools::LogError("This object isn't create from QZVObjectPool, can't Recycle");
        return;
    }
    obj->SetParent(mCacheRoot);
    // Parked twice, it would later be handed to two users at once.
    std::deque<Ref<Node>>& parked = pool[tag->TagName];
    if (std::ranges::count(parked, obj) == 0) parked.push_back(obj);
}

}  // namespace lune
