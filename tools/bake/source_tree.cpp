/*
 * Merges the files of several root folders into one sorted list, with later roots overriding
 * earlier ones.
 */
#include "source_tree.h"

#include <map>

namespace lune::bake {

SourceTree::SourceTree(std::vector<Path> roots) : mRoots(std::move(roots)) {
    for (const Path& root : mRoots) {
        if (!is_directory(root)) throw Fault("{}: no such folder", root.string());
    }
}

std::vector<SourceFile> SourceTree::List(const Path& folder, std::string_view extension) const {
    // Keyed by the relative path, so a later root overwrites the same key and iteration comes out
    // sorted.
    std::map<Path, Path> found;
    for (const Path& root : mRoots) {
        const Path base = root / folder;
        // A root may lack the folder.
        if (!is_directory(base)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            const Path& path = entry.path();
            // Only the file's own name is tested for a leading dot, not its folders'.
            if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
            if (extension.empty() || path.extension() == extension) found[path.lexically_relative(base)] = path;
        }
    }
    std::vector<SourceFile> files;
    for (const auto& [relative, path] : found) files.push_back({path, relative});
    return files;
}

}  // namespace lune::bake
