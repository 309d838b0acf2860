/*
 * Keeps the preferences as one JSON object in memory, from which the getters read. A change
 * updates that object and then rewrites the whole file, so after a failed write the values stay in
 * memory and go out with the next save.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/singleton.h"

namespace lune {
namespace {

using Json = nlohmann::json;

struct PreferenceFile {
    std::string path;
    Json values = Json::object();
};

PreferenceFile& File() {
    return Immortal<PreferenceFile>();
}

void Save() {
    const PreferenceFile& file = File();
    if (file.path.empty()) return;
    // Text is written as UTF-8 without escaping, and invalid bytes are replaced, where the default
    // handler would throw.
    if (!Files::Write(file.path, file.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n')) {
        Log::Warning("Cannot write " + file.path);
    }
}

}  // namespace

void Preferences::Open(const std::string& file) {
    // A missing file reads as an empty object. With exceptions off, a syntax error gives a
    // discarded value, which fails the object test below just as an array would.
    Json values = Json::parse(Files::Read(file).value_or("{}"), nullptr, false);
    if (!values.is_object()) {
        Log::Warning(file + " is damaged; starting with no preferences");
        values = Json::object();
    }
    File().path = file;
    File().values = std::move(values);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const auto found = File().values.find(key);
    // A stored 3.0 is not an integer to the library and gives the fallback.
    return found != File().values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const auto found = File().values.find(key);
    return found != File().values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    File().values[key] = value;
    Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    File().values[key] = value;
    Save();
}

bool Preferences::Has(const std::string& key) {
    return File().values.contains(key);
}

void Preferences::Remove(const std::string& key) {
    // Removing an absent key does not touch the file.
    if (File().values.erase(key) > 0) Save();
}

}  // namespace lune
