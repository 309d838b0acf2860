#include "levels/catalogue/hint_data.h"

#include <cmath>

#include "economy/store/recharge_model.h"
#include "engine/base/random.h"

namespace lune {

int HintDropData::GetDropCount() const {
    if (Random::Value() > Probability) return 0;
    return QZVRechargeModel::Inst().isVipPlayer() ? Random::Range(VipDropMin, VipDropMax + 1)
                                                  : Random::Range(NormalDropMin, NormalDropMax + 1);
}

int ScalePrice(int price, float factor) {
    return static_cast<int>(std::floor(factor * static_cast<float>(price)));
}

}  // namespace lune
