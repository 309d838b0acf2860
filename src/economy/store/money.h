#pragma once

#include <string>

namespace lune {

/// The caption of a buy button, such as "USD 4.99".
std::string PriceText(float money);

/// A price rounded up to whole dollars, which is what VIP coins and lucky weights are counted in.
int WholeDollars(float money);

}  // namespace lune
