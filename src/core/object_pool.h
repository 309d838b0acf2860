#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/mono.h"

namespace lune {

/// Remembers which template a pooled node was made from.
class PoolTag : public QZVMono {
    REFLECTED(PoolTag, QZVMono);

public:
    std::string TagName;
};

/// Reuses nodes made from templates. A template is known by its name alone, whatever its folder.
class QZVObjectPool : public QZVMono {
    REFLECTED(QZVObjectPool, QZVMono);

public:
    /// The scene's pool.
    static QZVObjectPool& Inst() { return *mInstance; }

    /// An active node of the template "Prefabs/<pathPrefix>/<objName>", for the caller to reparent. A reused one is
    /// as its last user left it.
    Ref<Node> Obtain(const std::string& objName, const std::string& pathPrefix = "");
    Ref<Node> NewObject(const std::string& objName, const std::string& pathPrefix = "");
    /// Empty when there is no such template.
    Ref<Node> GetPrefab(const std::string& pathPrefix, const std::string& prefabName);
    /// Hides the node and keeps it for a later Obtain.
    void Recycle(const Ref<Node>& obj);

protected:
    void OnCreate() override;

private:
    static inline Ref<QZVObjectPool> mInstance;

    Ref<Node> mCacheRoot;
    std::map<std::string, std::deque<Ref<Node>>> pool;
    std::map<std::string, Ref<Node>> prefabs;
};

}  // namespace lune
