#pragma once

#include <array>

namespace lune {

/// The networks that a mediation can choose from for each kind of ad, and the order to try when none is configured.
struct QZVAdsDef {
    enum class AdsType {
        AdsTypeFacebook,
        AdsTypeApplovin,
        AdsTypeVungle,
        AdsTypeAdmob,
        AdsTypeAdmob2,
        AdsTypeAdmob4,
        AdsTypeOgury,
    };
    enum class BackAdsType { AdsTypeAdmob4 };
    enum class BannerAdsType { AdsTypeAdmob10 };
    enum class RewardAdsType { RewardAdsApplovin, RewardAdsVungle, RewardAdsTypeAdmob13 };

    static constexpr std::array AHDefAdsOrder{0, 3, 4, 5, 1, 2, 6};
    static constexpr std::array AHDefBackAdsOrder{0};
    static constexpr std::array AHDefBannerAdsOrder{0};
    static constexpr std::array AHDefRewardAdsOrder{0, 1, 2};
};

}  // namespace lune
