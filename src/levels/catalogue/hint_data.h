#pragma once

#include <cstdint>

namespace lune {

/// The diamonds a hint may drop back, for one band of hints bought today. All ranges are inclusive.
struct HintDropData {
    int Id = 0;
    int HintCountRangeMin = 0;
    int HintCountRangeMax = 0;
    float Probability = 0;
    int NormalDropMin = 0;
    int NormalDropMax = 0;
    int VipDropMin = 0;
    int VipDropMax = 0;

    bool IsOk(int hintCount) const { return HintCountRangeMin <= hintCount && hintCount <= HintCountRangeMax; }
    /// Rolls the drop of one hint; 0 when the roll fails.
    int GetDropCount() const;
};

/// The terms of the hint discount window.
struct HintDiscountData {
    float mDiscount = 1;  ///< Price factor.
    int mLimitTime = 0;   ///< Length of the window in hours.

    /// What is left of a window that opened at that UTC second; 0 when it is not open now.
    std::int64_t SecondsLeft(std::int64_t startTime) const;
};

/// The price of a hint or pick-up after each reduction in turn. The player pays `discountPrice`.
struct HintPrice {
    int orgPrice = 0;
    int premiumPrice = 0;
    int discountPrice = 0;
};

/// `price` times `factor`, rounded down. The product is taken in single precision, which makes 0.7 of 30 come to 21.
int ScalePrice(int price, float factor);

}  // namespace lune
