#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/json_cfg_parser.h"

namespace lune {

class ConfigRow;

/// Typed reads of configuration cells. A missing row or column, or a cell of another type, gives the fallback; a
/// missing list is an error.
class QZVGameConfig : public JsonDesCfgParser {
public:
    bool init(std::string_view fileName, std::string_view fullPath = "") { return initWithDesFile(fileName, fullPath); }

    /// Every row of a list: `for (const ConfigRow& row : config.Rows("SignCfg")) row.Int("Reward")`.
    std::vector<ConfigRow> Rows(std::string_view list) const;
    /// One row, which need not exist.
    ConfigRow Row(std::string_view list, int row = 0) const;

    /// Takes integers that fit 32 bits and nothing else, not even 5.0.
    int getIntValue(std::string_view list, std::string_view column, int row, int fallback) const;
    /// Takes integers, and texts such as "123L".
    int64_t getLongValue(std::string_view list, std::string_view column, int row, int64_t fallback) const;
    /// Takes any number.
    float getFloatValue(std::string_view list, std::string_view column, int row, float fallback) const;
    /// Takes texts and numbers.
    std::string getStrValue(std::string_view list, std::string_view column, int row, std::string_view fallback) const;

    // The same reads of row 0.
    int getIntValue(std::string_view list, std::string_view column, int fallback) const {
        return getIntValue(list, column, 0, fallback);
    }
    int64_t getLongValue(std::string_view list, std::string_view column, int64_t fallback) const {
        return getLongValue(list, column, 0, fallback);
    }
    float getFloatValue(std::string_view list, std::string_view column, float fallback) const {
        return getFloatValue(list, column, 0, fallback);
    }
    std::string getStrValue(std::string_view list, std::string_view column, std::string_view fallback) const {
        return getStrValue(list, column, 0, fallback);
    }
};

/// One row of a configuration list, read by the rules of QZVGameConfig.
class ConfigRow {
public:
    ConfigRow(const QZVGameConfig& config, std::string_view list, int index)
        : mConfig(&config), mList(list), mIndex(index) {}

    int Index() const { return mIndex; }

    int Int(std::string_view column, int fallback = 0) const {
        return mConfig->getIntValue(mList, column, mIndex, fallback);
    }
    int64_t Long(std::string_view column, int64_t fallback = 0) const {
        return mConfig->getLongValue(mList, column, mIndex, fallback);
    }
    float Float(std::string_view column, float fallback = 0) const {
        return mConfig->getFloatValue(mList, column, mIndex, fallback);
    }
    std::string Str(std::string_view column, std::string_view fallback = "") const {
        return mConfig->getStrValue(mList, column, mIndex, fallback);
    }
    template <typename E>
    E Enum(std::string_view column, E fallback = E{}) const {
        return static_cast<E>(Int(column, static_cast<int>(fallback)));
    }

    /// Refuses the configuration unless the condition holds, naming this row and its list.
    void Require(bool condition, std::string_view fault) const;

private:
    const QZVGameConfig* mConfig;
    std::string mList;
    int mIndex;
};

}  // namespace lune
