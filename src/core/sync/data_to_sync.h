#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "economy/premium/premium_item.h"

namespace lune {

/// What a cloud sync carries. As JSON: {"paidPack": [{"type": 1, "transid": "...", "hours": 24.0}]}.
class DataToSync {
public:
    int mDataVer = 0;
    int mLevel = -1;
    int mDiamonds = 0;
    PremiumItem mWeekcard;
    PremiumItem mMonthcard;
    PremiumItem mPremium;

    void reset();
    /// False for no object or an unknown item type; an error when a member is missing.
    bool convertToData(const nlohmann::json& data);
    std::string convertToJsonStr() const;
    /// Whether no item lasts longer than it can be bought for.
    bool checkVaild() const;

    /// Whether at most `dayLimit` whole days are left until `lastTime`.
    static bool checkForDays(int64_t lastTime, int dayLimit);
    /// Null unless the item is of that type and has an hour left.
    static nlohmann::json PremiumItemToJsonStr(const PremiumItem& item, PremiumType type);
};

}  // namespace lune
