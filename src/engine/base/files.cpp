#include "engine/base/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lune {

namespace fs = std::filesystem;

bool Files::Exists(const std::string& path) {
    std::error_code fault;
    return fs::is_regular_file(path, fault);
}

bool Files::IsFolder(const std::string& path) {
    std::error_code fault;
    return fs::is_directory(path, fault);
}

bool Files::MakeFolders(const std::string& path) {
    std::error_code fault;
    fs::create_directories(path, fault);
    return IsFolder(path);
}

std::optional<std::string> Files::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || IsFolder(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();

    std::error_code fault;
    if (file) fs::rename(draft, path, fault);
    if (file && !fault) return true;
    fs::remove(draft, fault);
    return false;
}

std::vector<std::string> Files::List(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code fault;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fault)) {
        std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_regular_file() && name.ends_with(suffix)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace lune
