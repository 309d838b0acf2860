/*
 * Finds or makes the scene node that carries the shared task component, and keeps the component
 * for later calls.
 */
#include "core/coroutine_helper.h"

#include "engine/scene/scene.h"

namespace lune {

QZVMono& QZVCoroutineHelper::Co() {
    if (!mCo) {
        constexpr const char* kHostName = "QZVCoroutineHelper";
        const Ref<Node> host = Scene::Find(kHostName);
        // Reusing a node of that name keeps a second host out of the scene.
        mCo = QZVMono::QZVAddComponent<QZVMono>(host ? host : Node::Create(kHostName));
    }
    return *mCo;
}

}  // namespace lune
