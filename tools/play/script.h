#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lune::play {

/// One command of a script, and where it was written.
struct ScriptLine {
    std::string command;
    /// "file:line"
    std::string place;
};

/// A line without its comment and outer blanks. A `#` starts a comment at the start of a word, outside quotes.
std::string_view StripComment(std::string_view line);

/// The commands of a script, with each `include FILE` replaced by that file's commands. FILE is looked for beside the
/// including file and then in each folder above it. Throws CommandError when a file cannot be read.
std::vector<ScriptLine> LoadScript(const std::filesystem::path& file);

/// The commands that one line stands for: none, itself, or those of the file that it includes, sought from `folder`.
std::vector<ScriptLine> ExpandLine(std::string_view line, const std::filesystem::path& folder);

}  // namespace lune::play
