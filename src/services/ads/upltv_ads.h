#pragma once

#include <string>
#include <string_view>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The placements of a second ad network. It is switched off: the module is not registered and shows nothing.
class UpltvAds : public QZVIModule, public Singleton<UpltvAds> {
public:
    static constexpr std::string_view PLACEMENT_ID = "FullAds";
    static constexpr std::string_view REWARD_ADS_ID = "RewardAds";
    static constexpr std::string_view BANNER_ID = "Banner";

    Task OnInit() override { co_return; }
    void Init() {}

    bool mIsInit = false;
    std::string mRewardCallbackTag;
};

}  // namespace lune
