#include "economy/dress/dress_manager.h"

#include "core/event.h"
#include "economy/dress/dress_model.h"

namespace lune {

Task QZVDressManager::OnInit() {
    QZVEvent::VipLevelChangeEvent.Add(this, &QZVDressManager::OnVipChange);
    co_return;
}

void QZVDressManager::OnUnInit() {
    QZVEvent::VipLevelChangeEvent.Remove(this, &QZVDressManager::OnVipChange);
}

void QZVDressManager::LevelFinish(int level) {
    Unlock(DressUnlockType::eLevel, level, QZVDressModel::Inst().GetLevelUnlockDressList(level));
}

void QZVDressManager::OnVipChange(int preLv, int curLv, int /*preVipCoin*/, int /*curVipCoin*/) {
    if (preLv != curLv) Unlock(DressUnlockType::eVip, curLv, QZVDressModel::Inst().GetVipUnlockDressList(curLv));
}

void QZVDressManager::PlayerSign(int continuousSignDays) {
    Unlock(DressUnlockType::eContinuousLogin, continuousSignDays,
           QZVDressModel::Inst().GetLoginUnlockDressList(continuousSignDays));
}

void QZVDressManager::ClearDressReward() {
    mUnlockInfo.UnlockList = nullptr;
    mUnlockInfo.UnlockCondition = 0;
}

void QZVDressManager::Unlock(DressUnlockType type, int condition, const DressList* dresses) {
    if (!dresses) return;
    QZVDressModel& model = QZVDressModel::Inst();
    for (const DressData* dress : *dresses) {
        // A new tier or streak is on record by now, so only the stored flag can tell whether its dress is new. A level
        // is not, and asking in full keeps a replay from announcing a dress that was won long ago.
        const bool wasUnlocked = type == DressUnlockType::eLevel ? model.ReadDressUnlockState(dress->DressId)
                                                                 : model.RawReadDressUnlockState(dress->DressId);
        if (wasUnlocked) continue;
        model.SaveDressUnlockState(dress->DressId, true);
        mUnlockInfo = {type, condition, dresses};
    }
}

}  // namespace lune
