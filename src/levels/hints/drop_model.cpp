/*
 * Decides whether a pick-up drops diamonds and how many, and keeps the day's pick-up count.
 * GetDataIndex finds the config band for a count; the band gives the probability and the range to
 * draw from. The count grows in memory and reaches the store through SaveUsePickupToday.
 */
#include "levels/hints/drop_model.h"

#include <limits>

#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/storage/daily_counter.h"
#include "core/storage/def_sync_data.h"
#include "economy/store/recharge_model.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace lune {
namespace {

constexpr const char* kBands = "PickupDropCfg";
constexpr const char* kCountKey = "DROP_PICKUP_COUNT_TODAY";
constexpr const char* kDateKey = "DROP_PICKUP_DATE";

// Both ends belong to the band, so "3,5" holds 3, 4 and 5, and "6,max" holds everything from 6 up.
bool BandHolds(const std::string& band, int count) {
    const std::vector<std::string> bounds = Split(band, ',');
    if (bounds.size() != 2) return false;
    const std::optional<int> low = TryParseInt(bounds[0]);
    const std::optional<int> high = bounds[1] == "max" ? std::numeric_limits<int>::max() : TryParseInt(bounds[1]);
    return low && high && *low <= count && count <= *high;
}

}  // namespace

Task QZVDropModel::OnInit() {
    mPickupCountToday = ReadUsePickupToday();
    return {};
}

int QZVDropModel::GetDropDiamond(int pickupCount) const {
    // A count outside every band has rate 0, which the strict comparison turns into no drop even
    // when the roll is 0.
    return GetDropRate(pickupCount) > Random::Value() ? RandomDropDiamond(pickupCount) : 0;
}

float QZVDropModel::GetDropRate(int pickupCount) const {
    const int band = GetDataIndex(pickupCount);
    return band < 0 ? 0 : Config().Row(kBands, band).Float("Probability");
}

int QZVDropModel::RandomDropDiamond(int pickupCount) const {
    const int band = GetDataIndex(pickupCount);
    if (band < 0) return 0;
    std::vector<int> range;
    const char* column = QZVRechargeModel::Inst().isVipPlayer() ? "VipDrop" : "NormalDrop";
    QZVHelper::readNumList(Config().Row(kBands, band).Str(column), range);
    // A cell "2,4" leads to Range(2, 5).
    return Random::Range(At(range, 0), At(range, 1) + 1);
}

int QZVDropModel::GetDataIndex(int pickupCount) const {
    for (const ConfigRow& row : Config().Rows(kBands)) {
        if (BandHolds(row.Str("PickupCount"), pickupCount)) return row.Index();
    }
    return -1;
}

int QZVDropModel::ReadUsePickupToday() {
    // Compared before the daily counter is used, while the stored date is still that of the last
    // save.
    if (Store().getIntDataByKey(kDateKey) != QZVHelper::getCurDateValue()) mPickupCountToday = 0;
    return DailyCounter(kCountKey, kDateKey).Read();
}

void QZVDropModel::SaveUsePickupToday() {
    // Called for its side effect: a count left in memory from an earlier day is set to 0 before it
    // can be saved under today's date.
    ReadUsePickupToday();
    DailyCounter(kCountKey, kDateKey).Save(mPickupCountToday);
}

}  // namespace lune
