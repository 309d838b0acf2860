/*
 * Rolls the diamonds a hint drops, times the discount window and rounds reduced prices.
 */
#include "levels/catalogue/hint_data.h"

#include <algorithm>
#include <cmath>

#include "core/helper.h"
#include "economy/store/recharge_model.h"
#include "engine/base/random.h"

namespace lune {

int HintDropData::GetDropCount() const {
    if (Random::Value() > Probability) return 0;
    // The + 1 brings the inclusive maximum within reach of Range, which leaves out its upper
    // bound.
    return QZVRechargeModel::Inst().isVipPlayer() ? Random::Range(VipDropMin, VipDropMax + 1)
                                                  : Random::Range(NormalDropMin, NormalDropMax + 1);
}

std::int64_t HintDiscountData::SecondsLeft(std::int64_t startTime) const {
    constexpr std::int64_t kSecondsPerHour = 3600;
    const std::int64_t now = QZVHelper::Time();
    // A clock set back to before the start also counts as no window.
    if (startTime <= 0 || now < startTime) return 0;
    // With a limit of 2 hours and 5000 s gone, 7200 - 5000 = 2200 s are left.
    return std::max<std::int64_t>(mLimitTime * kSecondsPerHour - (now - startTime), 0);
}

int ScalePrice(int price, float factor) {
    return static_cast<int>(std::floor(factor * static_cast<float>(price)));
}

}  // namespace lune
