#pragma once

#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The chance of an interstitial from a given level on, for game days 1, 2, 3, and 4 or later.
struct AdsAppearData {
    int Level = 1;
    std::vector<float> RateList;
};

/// Rolls whether an occasion for an interstitial is taken, by the player's progress and game day.
class GameAds : public QZVIModule, public Singleton<GameAds> {
public:
    Task OnInit() override;

    bool canAppear() const;

private:
    std::vector<AdsAppearData> mAppearDataList;
};

}  // namespace lune
