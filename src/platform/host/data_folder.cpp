/*
 * Picks a default folder for the player's files, then creates, resolves, opens and locks the one
 * it is given. Each step runs only if the one before succeeded, and the first failure becomes the
 * thrown message. The open descriptor carries the lock until the destructor closes it.
 */
#include "platform/host/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace lune {

std::string DataFolder::DefaultPath() {
    // A relative value such as "data" is passed over like an unset one, since its meaning would
    // change with the directory the game is started from.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/letterlune";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/letterlune";
    }
    throw Error("There is no home folder to save in. Name a folder with --data.");
}

DataFolder::DataFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) {
        // This needs an existing folder, so it follows the creation.
        mPath = std::filesystem::canonical(path, error);
    }
    if (!error) {
        // Without O_CLOEXEC a program started by the game would inherit the descriptor and could
        // keep the lock after the game has ended.
        mDescriptor = open(mPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        error.assign(mDescriptor < 0 ? errno : 0, std::generic_category());
    }
    if (error) {
        throw Error(fmt::format("Cannot use the data folder {}: {}.", path, error.message()));
    }
    // Any other failure means that the file system has no locks, which is no reason to refuse to play.
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws runs no destructor, so the descriptor must be closed here.
        close(mDescriptor);
        throw Error(fmt::format("Letterlune is already running on the data folder {}.", mPath));
    }
}

DataFolder::~DataFolder() {
    close(mDescriptor);
}

}  // namespace lune
