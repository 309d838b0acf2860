/*
 * Keeps the hint and pick-up flags, today's hint count and the discount start time in the
 * key-value store, and works out what a hint or pick-up costs. Flags and counts are read from the
 * store on each call, whereas prices and drop bands come from lists filled when the catalogue is
 * loaded. While a price list is empty, the base price applies.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"

namespace lune {
namespace {

constexpr const char* kHasUseHintKey = "HasUseHint";
constexpr const char* kHasUsePickupKey = "HasAlreadyUsePickup";
constexpr const char* kHintsTodayKey = "UseHintCntToday";
constexpr const char* kDiscountStartKey = "HintLimitDiscountStartTime";

// The count is of purchases already made, so it indexes the price of the next one, and counts past
// the end keep the last price. With {70, 50, 30}, 1 gives 50 and 9 gives 30.
int PriceAfter(int purchases, const std::vector<int>& prices, int basePrice) {
    if (purchases < 0 || prices.empty()) return basePrice;
    return prices[std::min(static_cast<std::size_t>(purchases), prices.size() - 1)];
}

}  // namespace

int QZVLevelModel::LevelCounter::Read(int levelId) const {
    return Store().getIntDataByKey(fmt::format(fmt::runtime(keyFormat), levelId));
}

void QZVLevelModel::LevelCounter::Save(int levelId, int count) const {
    Store().setIntDataByKey(fmt::format(fmt::runtime(keyFormat), levelId), count);
}

bool QZVLevelModel::ReadHasUseHint() const {
    return Store().getBoolDataByKey(kHasUseHintKey);
}

void QZVLevelModel::SaveHasUseHint(bool hasUsed) {
    Store().setBoolDataByKey(kHasUseHintKey, hasUsed);
}

bool QZVLevelModel::ReadHasUsePickup() const {
    return Store().getBoolDataByKey(kHasUsePickupKey);
}

void QZVLevelModel::SaveHasUsePickup(bool hasUsed) {
    Store().setBoolDataByKey(kHasUsePickupKey, hasUsed);
}

// Date and count share one string, so a count holds only together with its day. Another day's
// date, or a string that does not split in two, is overwritten with today and 0.
int QZVLevelModel::ReadUseHintToday() {
    const std::string stored = Store().getStrDataByKey(kHintsTodayKey);
    if (stored.empty()) return 0;

    const std::vector<std::string> dateAndCount = Split(stored, ',');
    if (dateAndCount.size() == 2 && TryParseInt(dateAndCount[0]) == QZVHelper::getCurDateValue()) {
        return TryParseInt(dateAndCount[1]).value_or(0);
    }
    SaveUseHintToday(0);
    return 0;
}

void QZVLevelModel::SaveUseHintToday(int hintCount) {
    Store().setStrDataByKey(kHintsTodayKey, QZVHelper::getNumListStr({QZVHelper::getCurDateValue(), hintCount}));
}

std::int64_t QZVLevelModel::ReadHintDiscountStartTime() const {
    return Store().getLongDataByKey(kDiscountStartKey);
}

void QZVLevelModel::SaveHintDiscountStartTime(std::int64_t startTime) {
    Store().setLongDataByKey(kDiscountStartKey, startTime);
}

bool QZVLevelModel::IsHintDiscount() const {
    return mHintDiscountData.SecondsLeft(ReadHintDiscountStartTime()) > 0;
}

int QZVLevelModel::GetVipHintDiamond(int hintCount) const {
    return PriceAfter(hintCount, mVipHintDiamondList, mHintDiamond);
}

int QZVLevelModel::GetVipPickDiamond(int pickCount) const {
    return PriceAfter(pickCount, mVipPickDiamondList, mPickDiamond);
}

// The first matching band wins. The pointer leads into mHintDropDataList, so it must not be kept
// across a catalogue reload, which clears that list.
const HintDropData* QZVLevelModel::GetHintDropData(int hintCount) const {
    const auto band = std::ranges::find_if(mHintDropDataList, [&](const auto& drop) { return drop.IsOk(hintCount); });
    return band == mHintDropDataList.end() ? nullptr : &*band;
}

}  // namespace lune
