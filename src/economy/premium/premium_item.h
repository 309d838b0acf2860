#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lune {

enum class PremiumType { eWeekCard = 1, eMonthCard = 2, ePremiumMembership = 3 };

/// A card or the membership: something bought that runs until a moment in time.
struct PremiumItem {
    PremiumType type{};
    std::optional<std::string> transid;
    std::int64_t lastTime = 0;  ///< The expiry, in UTC seconds.

    static std::string getSaveKey(PremiumType type);
    void save(PremiumType saveType) const;
    /// Loads the stored item of that type; false when there is none. A damaged one is logged and counts as none.
    bool read(PremiumType readType);
    void setItem(PremiumType pType, std::int64_t pLastTime, std::string pTransid);
    /// Makes the item expire now, for good.
    void end();

    bool isItemValid() const;
    /// Whole days to go: 0 during the last 24 hours, -1 once expired.
    int getLeftDays() const;
    /// The local date of the expiry, as yyyyMMdd.
    std::string getLastDate() const;
};

/// The three premium items of the player.
struct QZVPremiumData {
    PremiumItem mWeekCard;
    PremiumItem mMonthCard;
    PremiumItem mPremiumMembership;

    void init();
    static PremiumItem initItem(PremiumType type);
};

}  // namespace lune
