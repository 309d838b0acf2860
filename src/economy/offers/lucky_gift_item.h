#pragma once

#include <functional>
#include <string>

namespace lune {

/// One of the two offers on the lucky-gift board.
struct QZVUILuckyGiftItem {
    int diamond = 0;
    std::string btnText;
    float sendScale = 1;  ///< What buying multiplies the free diamonds by.
    int buyScale = 1;     ///< How many times the free amount the offer gives.
    int vCoin = 1;        ///< VIP coins that the purchase earns.
    std::function<void()> clickFunc;
};

}  // namespace lune
