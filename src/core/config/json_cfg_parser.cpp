/*
 * Holds one JSON document of configuration lists and finds cells in it by list, row and column.
 * JsonDesCfgParser fills it from a file: loadFile reads the bytes, Decipher decrypts them, and
 * initWithString parses the text. Reads through List need a loaded document, while getListSize
 * answers -1 without one. Loading again replaces the document, which ends the life of cells handed
 * out earlier.
 */
#include "core/config/json_cfg_parser.h"

#include <nlohmann/json.hpp>

#include "core/config/path.h"
#include "core/storage/des.h"
#include "core/tools.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace lune {
namespace {

std::string AddressOf(std::string_view fileName, std::string_view fullPath) {
    return fullPath.empty() ? QZVPath::SettingFile(fileName) : std::string(fullPath);
}

}  // namespace

// Defined here because the header only forward-declares nlohmann::json, and the unique_ptr needs
// the full type to delete it.
JsonCfgParser::JsonCfgParser() = default;
JsonCfgParser::~JsonCfgParser() = default;

bool JsonCfgParser::initWithString(std::string_view text) {
    // Cleared first, so that after empty or broken text no older document remains in use.
    Clear();
    if (Trim(text).empty()) return false;
    try {
        auto document = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
        // The text "null" is valid JSON but counts as no document.
        if (!document->is_null()) cfgJsonData = std::move(document);
    } catch (const nlohmann::json::exception& error) {
        // Changed to Error, the type that Decipher catches to add the file's name.
        throw Error(error.what());
    }
    return IsLoaded();
}

void JsonCfgParser::Clear() {
    cfgJsonData.reset();
}

const nlohmann::json& JsonCfgParser::List(std::string_view name) const {
    QZVTools::Assert(IsLoaded(), R"(No configuration is loaded to read the list "{0}" from)", name);
    const auto list = cfgJsonData->find(name);
    // A list may be null, which getListSize reports as -1; a value of another type is refused like
    // a missing list.
    QZVTools::Assert(list != cfgJsonData->end() && (list->is_array() || list->is_null()),
                     R"(The configuration has no list "{0}")", name);
    return *list;
}

int JsonCfgParser::getListSize(std::string_view list) const {
    if (!IsLoaded()) return -1;
    const nlohmann::json& rows = List(list);
    return rows.is_null() ? -1 : static_cast<int>(rows.size());
}

const nlohmann::json* JsonCfgParser::getCfgValue(std::string_view list, std::string_view column, int row) const {
    const nlohmann::json& rows = List(list);
    // A null list has size 0, so every row of it is out of range. cmp_greater_equal compares int
    // with size_t by value, without a sign conversion.
    if (row < 0 || std::cmp_greater_equal(row, rows.size())) return nullptr;
    const auto cell = rows[row].find(column);
    return cell == rows[row].end() ? nullptr : &*cell;
}

bool JsonCfgParser::ContainsKey(const nlohmann::json& object, std::string_view key) {
    return object.contains(key);
}

std::optional<std::string> JsonDesCfgParser::loadFile(std::string_view fileName, std::string_view fullPath) {
    const std::string address = AddressOf(fileName, fullPath);
    std::optional<std::string> bytes = Files::Read(address);
    if (!bytes) QZVTools::LogError("Cannot read {0}", address);
    return bytes;
}

bool JsonDesCfgParser::initWithDesFile(std::string_view fileName, std::string_view fullPath) {
    const std::optional<std::string> bytes = loadFile(fileName, fullPath);
    // When nothing was read, Decipher is skipped and the document loaded before stays.
    return bytes && Decipher(*bytes, AddressOf(fileName, fullPath));
}

// A local file is read in well under a frame, so there is nothing to wait for.
Task JsonDesCfgParser::asyncLoadFile(std::string fileName, std::string fullPath) {
    const std::optional<std::string> bytes = loadFile(fileName, fullPath);
    if (bytes && !Decipher(*bytes, AddressOf(fileName, fullPath))) QZVTools::LogError("load file error");
    co_return;
}

Task JsonDesCfgParser::LoadRequiredFile(std::string fileName) {
    co_await asyncLoadFile(fileName);
    // asyncLoadFile merely logs a missing or empty file, so the check has to follow once it is
    // done.
    QZVTools::Assert(IsLoaded(), "The configuration file {0} is missing or empty", AddressOf(fileName, ""));
}

bool JsonDesCfgParser::Decipher(std::string_view bytes, const std::string& address) {
    try {
        const QZVDes::Bytes text = QZVDes::DesDecrypt(QZVDes::BytesOf(bytes));
        return initWithString(std::string(text.begin(), text.end()));
    } catch (const Error& error) {
        throw Error(fmt::format("The configuration file {0} cannot be read: {1}", address, error.what()));
    }
}

}  // namespace lune
