#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lune {

/// Whole files by path. Failures are answers, not errors.
class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    static bool MakeFolders(const std::string& path);

    static std::optional<std::string> Read(const std::string& path);
    /// Replaces the file in one step: after a failure the old content is still there.
    static bool Write(const std::string& path, std::string_view bytes);

    /// The files in and below `folder` whose names end in `suffix`, relative to it and sorted.
    static std::vector<std::string> List(const std::string& folder, std::string_view suffix);
};

}  // namespace lune
