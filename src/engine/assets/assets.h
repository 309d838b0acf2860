#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace lune {

class Node;

/// A template on its way. `result` stays empty when the path holds none.
struct TemplateRequest {
    bool isDone = false;
    Ref<Node> result;
};

/// The packaged, read-only files. Paths are relative to the asset folder, like "Audios/Button.ogg".
class Assets {
public:
    /// Without a final slash. It is "../share/letterlune" from the program's own folder.
    static const std::string& Folder();
    /// Adds a folder that is searched before the asset folder, as tests do for their fixtures.
    static void AddOverlay(std::string folder);

    /// Where the file lies, or would lie, on disk.
    static std::string PathOf(std::string_view path);
    static bool Exists(std::string_view path);
    static std::optional<std::string> Read(std::string_view path);
    /// The paths of the files in and below `folder` that end in `suffix`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view suffix);

    // Polled loads finish on the next frame, in the order they were asked for.

    static std::shared_ptr<const TemplateRequest> RequestTemplate(std::string path);
    static void FinishRequests();
};

}  // namespace lune
