#pragma once

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Counts today's pick-ups, and rolls the diamonds that one may drop back.
class QZVDropModel : public QZVIModule, public Singleton<QZVDropModel> {
public:
    /// It is not among the game's modules, and so loads its count when first used.
    QZVDropModel() { mPickupCountToday = ReadUsePickupToday(); }
    Task OnInit() override;

    // These take the pick-ups used today, the one being rolled for included.

    /// 0 when the roll fails.
    int GetDropDiamond(int pickupCount) const;
    float GetDropRate(int pickupCount) const;
    int RandomDropDiamond(int pickupCount) const;
    /// The row of the first band that holds the count, or -1. Malformed bands are skipped.
    int GetDataIndex(int pickupCount) const;

    /// Counts in memory only.
    int IncUsePickupToday() { return ++mPickupCountToday; }
    int GetUsePickupToday() const { return mPickupCountToday; }
    /// The stored count. On a new day, that and the one in memory return to 0.
    int ReadUsePickupToday();
    void SaveUsePickupToday();

private:
    int mPickupCountToday = 0;
};

}  // namespace lune
