/*
 * Reads scripts into one flat list of commands. AppendFile cleans each line and hands it to
 * AppendLine, which either stores it or calls AppendFile again for an include, so included
 * commands land in order at the place of the include.
 */
#include "play/script.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>

#include "engine/base/text.h"
#include "play/command.h"

namespace lune::play {
namespace {

namespace fs = std::filesystem;

// The outermost file has depth 0. The limit turns a circle of includes into an error instead of
// endless recursion.
constexpr int kMaxIncludeDepth = 16;

fs::path FindInclude(const std::string& name, const fs::path& from) {
    // The path is made absolute so that the climb can go above the working folder, up to the root.
    // The nearest match wins.
    for (fs::path folder = fs::absolute(from);; folder = folder.parent_path()) {
        if (fs::is_regular_file(folder / name)) {
            return folder / name;
        }
        if (folder == folder.root_path()) {
            throw CommandError(fmt::format("cannot find \"{}\" to include", name));
        }
    }
}

void AppendFile(const fs::path& file, int depth, std::vector<ScriptLine>& script);

void AppendLine(ScriptLine line, const fs::path& folder, int depth, std::vector<ScriptLine>& script) {
    if (line.command.starts_with("include ")) {
        Arguments args(line.command);
        args.Word();
        AppendFile(FindInclude(args.Rest(), folder), depth + 1, script);
    } else if (!line.command.empty()) {
        script.push_back(std::move(line));
    }
}

void AppendFile(const fs::path& file, int depth, std::vector<ScriptLine>& script) {
    if (depth > kMaxIncludeDepth) {
        throw CommandError(fmt::format("{} includes itself", file.string()));
    }
    std::ifstream in(file);
    // On some platforms a directory opens as a stream without complaint, hence the second test.
    if (!in || fs::is_directory(file)) {
        throw CommandError(fmt::format("cannot read {}", file.string()));
    }
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank and comment lines are counted too, so places match the file as an editor shows it.
        ScriptLine line{std::string(StripComment(text)), fmt::format("{}:{}", file.string(), ++number)};
        AppendLine(std::move(line), fs::absolute(file).parent_path(), depth, script);
    }
}

}  // namespace

std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        quoted ^= line[i] == '"';
        // In `tap A#1 # go` only the second `#` follows a blank, which leaves `tap A#1`.
        if (line[i] == '#' && !quoted && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])) != 0)) {
            return Trim(line.substr(0, i));
        }
    }
    return Trim(line);
}

std::vector<ScriptLine> LoadScript(const fs::path& file) {
    std::vector<ScriptLine> script;
    AppendFile(file, 0, script);
    return script;
}

std::vector<ScriptLine> ExpandLine(std::string_view line, const fs::path& folder) {
    std::vector<ScriptLine> script;
    AppendLine({std::string(StripComment(line)), {}}, folder, 0, script);
    return script;
}

}  // namespace lune::play
