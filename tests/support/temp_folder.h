#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/error.h"

namespace lune {

/// A fresh, empty folder that is removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(mPath.data())) throw Error("Cannot make " + mPath);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(mPath); }

    const std::string& Path() const { return mPath; }

private:
    std::string mPath = std::filesystem::temp_directory_path() / "letterlune-test-XXXXXX";
};

}  // namespace lune
