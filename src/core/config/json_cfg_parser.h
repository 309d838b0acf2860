#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace lune {

/// A JSON document of named lists, each an array of rows whose members are the columns.
class JsonCfgParser {
public:
    JsonCfgParser();
    virtual ~JsonCfgParser();

    /// False when the text holds no document; an error when it is not JSON.
    bool initWithString(std::string_view text);
    bool IsLoaded() const { return cfgJsonData != nullptr; }
    /// Drops the document.
    void Clear();

    /// The number of rows; -1 with no document or for a null list. An absent list is an error.
    int getListSize(std::string_view list) const;
    /// The cell, or null when the row or the column is missing. An absent list or document is an error.
    const nlohmann::json* getCfgValue(std::string_view list, std::string_view column, int row = 0) const;

    static bool ContainsKey(const nlohmann::json& object, std::string_view key);

private:
    const nlohmann::json& List(std::string_view name) const;

    std::unique_ptr<nlohmann::json> cfgJsonData;
};

/// Reads such a document from an enciphered UTF-8 file: the one at `fullPath`, or else `fileName` in the settings
/// folder. A file that cannot be read is logged and changes nothing; a damaged one raises an error that names it.
class JsonDesCfgParser : public JsonCfgParser {
public:
    /// The file's bytes, still enciphered.
    static std::optional<std::string> loadFile(std::string_view fileName, std::string_view fullPath = "");
    bool initWithDesFile(std::string_view fileName, std::string_view fullPath = "");
    Task asyncLoadFile(std::string fileName, std::string fullPath = "");

protected:
    /// A configuration module's start-up: the game cannot run without the file, so its absence is an error too.
    Task LoadRequiredFile(std::string fileName);

private:
    bool Decipher(std::string_view bytes, const std::string& address);
};

}  // namespace lune
