#include "core/mono.h"

#include <algorithm>

#include "core/tools.h"

namespace lune {

REGISTER_CLASS(QZVMono) {}

bool QZVMono::Traverse(const Ref<Node>& node, const OnTraverseCallback& callback, const ArgList& args) {
    return callback(node, args) && TraverseChild(node, callback, args);
}

bool QZVMono::TraverseChild(const Ref<Node>& node, const OnTraverseCallback& callback, const ArgList& args) {
    return std::ranges::all_of(node->Children(),
                               [&](const Ref<Node>& child) { return Traverse(child, callback, args); });
}

void QZVMono::LogMissingChild(Node& node, std::string_view path, Where where) {
    // The blank before the colon tells a missing node from a node without the component.
    const char* message = node.Find(path) ? "QZVGetChild cant find child: {0}" : "QZVGetChild cant find child : {0}";
    QZVTools::LogError({message, where}, path);
}

}  // namespace lune
