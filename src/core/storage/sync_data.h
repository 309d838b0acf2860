#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace lune {

using KeyValueMap = std::map<std::string, std::string, std::less<>>;

/// Where a QZVSyncData keeps its pairs. This base keeps nothing and always succeeds.
class QZVSyncDelegate {
public:
    virtual ~QZVSyncDelegate() = default;

    virtual bool readCfg(KeyValueMap& /*pairs*/) { return true; }
    virtual bool saveCfg(std::string_view /*key*/, std::string_view /*value*/) { return true; }
    virtual bool clearAllData() { return true; }
};

/// Typed values under text keys, read from memory and written through to a backend.
///
/// Reading a number from a text that is not one raises an error; once the game is under way, it is logged and gives
/// the fallback. The setters answer true even when the backend
/// fails: the value still holds for this run.
class QZVSyncData {
public:
    virtual ~QZVSyncData() = default;

    /// Replaces the cache by the pairs of `backend`, which must outlive this object.
    bool initWithDelegate(QZVSyncDelegate* backend);

    virtual bool setIntDataByKey(std::string_view key, int value);
    virtual bool setLongDataByKey(std::string_view key, int64_t value);
    /// Keeps seven significant digits.
    virtual bool setFloatDataByKey(std::string_view key, float value);
    virtual bool setStrDataByKey(std::string_view key, std::string_view value);
    virtual bool setBoolDataByKey(std::string_view key, bool value);

    virtual int getIntDataByKey(std::string_view key, int fallback = 0) const;
    virtual int64_t getLongDataByKey(std::string_view key, int64_t fallback = 0) const;
    virtual float getFloatDataByKey(std::string_view key, float fallback = 0) const;
    /// Any stored integer above 0 is true.
    virtual bool getBoolDataByKey(std::string_view key, bool fallback = false) const;
    virtual std::string getStrDataByKey(std::string_view key, std::string_view fallback = "") const;

    void setDataValue(std::string_view key, std::string_view text);
    std::string getDataValue(std::string_view key, std::string_view fallback) const;

    /// The text stored under `key`, or null.
    const std::string* Find(std::string_view key) const;

protected:
    KeyValueMap mCfgList;
    QZVSyncDelegate* mSyncDelegate = nullptr;
};

}  // namespace lune
