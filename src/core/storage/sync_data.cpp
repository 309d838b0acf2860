/*
 * Keeps typed values as texts in a map and writes each change through to a backend. The typed
 * setters turn their value into text and end in setDataValue, which updates the map first and then
 * the backend. The getters read the map alone, so until initWithDelegate has filled it they give
 * fallbacks.
 */
#include "core/storage/sync_data.h"

#include <set>

#include "core/game/game.h"
#include "core/tools.h"
#include "engine/base/text.h"

namespace lune {
namespace {

template <typename Number>
Number Read(const QZVSyncData& store, std::string_view key, Number fallback,
            std::optional<Number> (*parse)(std::string_view)) {
    const std::string* text = store.Find(key);
    if (!text) return fallback;
    if (const std::optional<Number> number = parse(*text)) return *number;

    // A start-up can be refused, which keeps the save as it is. In play, an error would break off some sequence half
    // way and leave the player before a dead screen.
    const std::string complaint = fmt::format(R"(The saved value of "{0}" is not a number: "{1}")", key, *text);
    QZVTools::Assert(QZVGame::IsUnderWay(), "{0}", complaint);
    // Each pair of key and text is logged once per run, however often it is read; another bad text
    // under the same key is logged again.
    static std::set<std::string> sReported;
    if (sReported.insert(complaint).second) QZVTools::LogError("{0}", complaint);
    return fallback;
}

}  // namespace

bool QZVSyncData::initWithDelegate(QZVSyncDelegate* backend) {
    mSyncDelegate = backend;
    // Cleared before the null check, so a null backend leaves the store empty and answers false.
    mCfgList.clear();
    return backend && backend->readCfg(mCfgList);
}

const std::string* QZVSyncData::Find(std::string_view key) const {
    const auto found = mCfgList.find(key);
    return found == mCfgList.end() ? nullptr : &found->second;
}

void QZVSyncData::setDataValue(std::string_view key, std::string_view text) {
    if (!mSyncDelegate) return;
    const auto pair = mCfgList.insert_or_assign(std::string(key), std::string(text)).first;
    // The result is ignored, as the cache already holds the value.
    mSyncDelegate->saveCfg(pair->first, pair->second);
}

std::string QZVSyncData::getDataValue(std::string_view key, std::string_view fallback) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

bool QZVSyncData::setIntDataByKey(std::string_view key, int value) {
    return setLongDataByKey(key, value);
}

bool QZVSyncData::setLongDataByKey(std::string_view key, int64_t value) {
    return setStrDataByKey(key, std::to_string(value));
}

bool QZVSyncData::setFloatDataByKey(std::string_view key, float value) {
    return setStrDataByKey(key, FormatFloat(value));
}

bool QZVSyncData::setBoolDataByKey(std::string_view key, bool value) {
    return setStrDataByKey(key, value ? "1" : "0");
}

bool QZVSyncData::setStrDataByKey(std::string_view key, std::string_view value) {
    setDataValue(key, value);
    return true;
}

int QZVSyncData::getIntDataByKey(std::string_view key, int fallback) const {
    return Read(*this, key, fallback, TryParseInt);
}

int64_t QZVSyncData::getLongDataByKey(std::string_view key, int64_t fallback) const {
    return Read(*this, key, fallback, TryParseLong);
}

float QZVSyncData::getFloatDataByKey(std::string_view key, float fallback) const {
    return Read(*this, key, fallback, TryParseFloat);
}

bool QZVSyncData::getBoolDataByKey(std::string_view key, bool fallback) const {
    // The fallback travels as 1 or 0 through the integer reader. A stored "2" gives true, "-1"
    // gives false, and "true" counts as not a number.
    return getIntDataByKey(key, fallback ? 1 : 0) > 0;
}

std::string QZVSyncData::getStrDataByKey(std::string_view key, std::string_view fallback) const {
    return getDataValue(key, fallback);
}

}  // namespace lune
