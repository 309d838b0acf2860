/*
 * Converts the record of bought items between its JSON form and absolute end times. JSON gives the
 * hours left, so reading adds them to the present time and writing subtracts it again. The table
 * kSlots ties each item type to its member and its day limit, and reading, writing and checking
 * all go through it.
 */
#include "core/sync/data_to_sync.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/helper.h"
#include "core/util/json_values.h"

namespace lune {
namespace {

using nlohmann::json;

constexpr int64_t kHourLength = 3600;
constexpr int64_t kDayLength = 24 * kHourLength;

// A type without a row is refused by convertToData and left out when writing.
struct Slot {
    PremiumType type;
    PremiumItem DataToSync::*item;
    int dayLimit;
};

constexpr std::array kSlots{
    Slot{PremiumType::eWeekCard, &DataToSync::mWeekcard, 7},
    Slot{PremiumType::eMonthCard, &DataToSync::mMonthcard, 30},
    Slot{PremiumType::ePremiumMembership, &DataToSync::mPremium, 30},
};

/// The hours are written as a decimal, so any number will do.
int64_t SecondsLeft(const json& entry) {
    constexpr float kMostHours = 1e9f;
    const auto hours = entry.find("hours");
    // Tested as a double before the value is narrowed. The bound keeps the seconds near 3.6e12 at
    // most, well inside int64_t, so the cast is defined; 1.5 hours give 5400.
    QZVTools::Assert(hours != entry.end() && hours->is_number() && std::abs(hours->get<double>()) < kMostHours,
                     R"("hours" is not a number of hours)");
    return static_cast<int64_t>(hours->get<float>() * kHourLength);
}

}  // namespace

void DataToSync::reset() {
    mLevel = -1;
    mDiamonds = 0;
    mWeekcard = mMonthcard = mPremium = {};
}

bool DataToSync::convertToData(const json& data) {
    reset();
    if (!data.is_object()) return false;
    // The lookup below is on a const object, where a missing member is undefined behaviour, so
    // that is ruled out first.
    QZVTools::Assert(data.contains("paidPack"), R"(The sync record has no "paidPack")");
    const json& entries = data["paidPack"];
    if (!entries.is_array()) return true;

    for (const json& entry : entries) {
        const PremiumType type{RequireInt(entry, "type")};
        const int64_t lastTime = QZVHelper::Time() + SecondsLeft(entry);
        const auto slot = std::ranges::find(kSlots, type, &Slot::type);
        if (slot == kSlots.end()) return false;
        this->*slot->item = {type, "", lastTime};
    }
    return true;
}

std::string DataToSync::convertToJsonStr() const {
    json entries = json::array();
    for (const Slot& slot : kSlots) {
        json entry = PremiumItemToJsonStr(this->*slot.item, slot.type);
        if (!entry.is_null()) entries.push_back(std::move(entry));
    }
    return json{{"paidPack", entries}}.dump();
}

bool DataToSync::checkVaild() const {
    return std::ranges::all_of(kSlots, [this](const Slot& slot) {
        const PremiumItem& item = this->*slot.item;
        return item.type != slot.type || checkForDays(item.lastTime, slot.dayLimit);
    });
}

bool DataToSync::checkForDays(int64_t lastTime, int dayLimit) {
    // The division drops the part of a day: with a limit of 7, 7 days and 23 hours pass, 8 days do
    // not.
    return (lastTime - QZVHelper::Time()) / kDayLength <= dayLimit;
}

json DataToSync::PremiumItemToJsonStr(const PremiumItem& item, PremiumType type) {
    // Only whole hours are written: 5400 seconds left give 1, and 3599 give 0, which leaves the
    // item out.
    const int64_t hours = (item.lastTime - QZVHelper::Time()) / kHourLength;
    if (item.type != type || hours < 1) return nullptr;
    return {{"type", type}, {"transid", item.transid.value_or("")}, {"hours", static_cast<double>(hours)}};
}

}  // namespace lune
