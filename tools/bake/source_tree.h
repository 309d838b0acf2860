#pragma once

#include "support.h"

namespace lune::bake {

struct SourceFile {
    Path path;
    Path relative;  ///< From the folder that was listed.
};

/// One or more asset folders seen as one: a file of a later folder replaces its namesake in an earlier one.
class SourceTree {
public:
    explicit SourceTree(std::vector<Path> roots);

    /// The files at any depth under `folder`, sorted. An empty `extension` matches all.
    std::vector<SourceFile> List(const Path& folder, std::string_view extension = {}) const;

private:
    std::vector<Path> mRoots;
};

}  // namespace lune::bake
