#pragma once

#include "core/game/module.h"
#include "economy/dress/dress_data.h"
#include "engine/base/singleton.h"

namespace lune {

/// Newly won dresses that wait to be announced.
struct DressUnlockInfo {
    DressUnlockType UnlockType = DressUnlockType::eNotOpen;
    int UnlockCondition = 0;
    const DressList* UnlockList = nullptr;  ///< Null when nothing waits.
};

/// Turns finished levels, VIP tiers and sign-in streaks into unlocked dresses, and keeps the latest announcement.
class QZVDressManager : public QZVIModule, public Singleton<QZVDressManager> {
public:
    Task OnInit() override;
    void OnUnInit() override;

    /// To be called before the level is recorded as finished.
    void LevelFinish(int level);
    void OnVipChange(int preLv, int curLv, int preVipCoin, int curVipCoin);
    /// To be called with each new best streak.
    void PlayerSign(int continuousSignDays);

    bool HasDressReward() const { return mUnlockInfo.UnlockList != nullptr; }
    const DressList* GetDressReward() const { return mUnlockInfo.UnlockList; }
    void ClearDressReward();

    const DressData* GetDressAutoSelect() const { return mDressAutoSelect; }
    void SetDressAutoSelect(const DressData* data) { mDressAutoSelect = data; }
    void ClearDressAutoSelect() { mDressAutoSelect = nullptr; }

    const DressData* mDressAutoSelect = nullptr;  ///< The dress whose subject the dress board opens on next.

private:
    void Unlock(DressUnlockType type, int condition, const DressList* dresses);

    DressUnlockInfo mUnlockInfo;
};

}  // namespace lune
