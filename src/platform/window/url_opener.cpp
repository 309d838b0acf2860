#include "platform/window/url_opener.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace lune {
namespace {

/// The program that SDL runs for every link, looked up on PATH as it does.
constexpr std::string_view kOpener = "xdg-open";
/// Where a program is looked for when PATH is not set.
constexpr std::string_view kDefaultFolders = "/bin:/usr/bin";

}  // namespace

bool OpenOnDesktop(const std::string& url) {
    // SDL starts the opener from a process that it does not wait for, so it answers success even when there is no
    // opener to start. Looking for the program first is what tells the player that nothing will open.
    const char* folders = std::getenv("PATH");
    if (FindProgram(kOpener, folders != nullptr ? folders : kDefaultFolders).empty()) {
        Log::Warning(fmt::format("Cannot open {}: no {} on the search path", url, kOpener));
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
        return false;
    }
    return true;
}

std::string FindProgram(std::string_view program, std::string_view folders) {
    for (const std::string_view folder : WordViews(folders, ":")) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

}  // namespace lune
