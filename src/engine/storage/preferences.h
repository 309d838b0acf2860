#pragma once

#include <string>

namespace lune {

/// A small store of numbers and texts by key, apart from the game's database. Every change is saved at once.
class Preferences {
public:
    Preferences() = delete;

    /// Loads the store from `file` and saves it there from now on. Until then it lives in memory only.
    static void Open(const std::string& file);

    /// A getter answers `fallback` when the key is absent or holds the other type.
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);

    static bool Has(const std::string& key);
    static void Remove(const std::string& key);
};

}  // namespace lune
