/*
 * Finds packaged files by searching a list of folders, overlays before the asset folder, and
 * queues template loads. A request only waits in the queue until `FinishRequests` runs it.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <functional>
#include <set>

#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "engine/base/singleton.h"
#include "engine/base/text.h"

namespace lune {
namespace {

std::string FolderBesideProgram() {
    std::error_code fault;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", fault);
    // A program at /opt/game/bin/run gets /opt/game/share/letterlune. If the link can't be read,
    // the path is empty and the result is relative to the working directory.
    return (program.parent_path().parent_path() / "share" / "letterlune").string();
}

struct AssetState {
    std::vector<std::string> folders{FolderBesideProgram()};  ///< In search order; the asset folder is the last.
    std::vector<std::function<void()>> requests;
};

AssetState& State() {
    return Immortal<AssetState>();
}

}  // namespace

const std::string& Assets::Folder() {
    return State().folders.back();
}

void Assets::AddOverlay(std::string folder) {
    // The newest overlay is searched first, and the asset folder stays last, as `Folder` expects.
    State().folders.insert(State().folders.begin(), std::move(folder));
}

std::string Assets::PathOf(std::string_view path) {
    std::string file;
    for (const std::string& folder : State().folders) {
        file = fmt::format("{}/{}", folder, path);
        if (Files::Exists(file)) break;
    }
    // When no folder has the file, this is its path in the asset folder.
    return file;
}

bool Assets::Exists(std::string_view path) {
    return Files::Exists(PathOf(path));
}

std::optional<std::string> Assets::Read(std::string_view path) {
    return Files::Read(PathOf(path));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
    // The set sorts the paths and lists a file once even if several folders hold it.
    std::set<std::string> paths;
    for (const std::string& root : State().folders) {
        for (const std::string& name : Files::List(fmt::format("{}/{}", root, folder), suffix)) {
            paths.insert(fmt::format("{}/{}", folder, name));
        }
    }
    return {paths.begin(), paths.end()};
}

std::shared_ptr<const TemplateRequest> Assets::RequestTemplate(std::string path) {
    auto request = std::make_shared<TemplateRequest>();
    State().requests.emplace_back([request, path = std::move(path)] {
        // Set before the load, so that one that throws still leaves the request done, with an
        // empty result.
        request->isDone = true;
        request->result = Templates::Load(path);
    });
    return request;
}

void Assets::FinishRequests() {
    // The queue is emptied first, so a request made during a load waits for the next call and does
    // not disturb this loop.
    for (const auto& finish : std::exchange(State().requests, {})) Guarded(finish);
}

}  // namespace lune
