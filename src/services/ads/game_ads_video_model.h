#pragma once

#include <map>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The boards that can carry the promo video.
enum class GameAdsVideoPlace { eOption, eMainSetting, eBonus, eFreeCoin, eSettlement };

/// Whether a place shows the promo video; `eCondition` leaves it to the level number.
enum class ShowState { eYes, eNo, eCondition };

/// Decides where the promo video shows, by test group, and retires it once it has been tapped often enough.
class QZVGameAdsVideoModel : public QZVIModule, public Singleton<QZVGameAdsVideoModel> {
public:
    using PlaceTable = std::map<GameAdsVideoPlace, ShowState>;

    Task OnInit() override;

    bool CanShow(GameAdsVideoPlace place) const;
    const PlaceTable& GetShowPlaceDic() const;

    void OnClickVideo();
    int ReadClickCount() const;
    int ReadClickCountToday() const;
    void IncClickCount();
    void IncClickCountToday();

    /// How many promo videos are enabled. Only the first of them plays.
    static inline int mPlayingVideoCount = 0;

private:
    int mMaxClickCountToday = 10;
    int mMaxClickCount = 50;
    PlaceTable mTestPlaceDic1;
    PlaceTable mTestPlaceDic2;
    PlaceTable mTestPlaceDic3;
};

}  // namespace lune
