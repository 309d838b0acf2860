/*
 * Formats dollar prices as captions and rounds them up, so 4.99 becomes 5.
 */
#include "economy/store/money.h"

#include <cmath>

#include "engine/base/text.h"

namespace lune {

std::string PriceText(float money) {
    return "USD " + FormatFloat(money);
}

int WholeDollars(float money) {
    return static_cast<int>(std::ceil(money));
}

}  // namespace lune
