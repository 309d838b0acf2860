#pragma once

#include <string>

namespace lune {

/// The folder that holds the player's files, created when missing and locked against a second copy of the game for
/// as long as this object lives. The lock goes with the process, so a crash leaves nothing to clean up.
class DataFolder {
public:
    /// "$XDG_DATA_HOME/letterlune", or the same under "~/.local/share".
    static std::string DefaultPath();

    /// Throws when the folder cannot be made or another copy holds it.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute.
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
    int mDescriptor = -1;
};

}  // namespace lune
