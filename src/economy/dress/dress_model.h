#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/game/module.h"
#include "economy/dress/dress_data.h"
#include "engine/base/singleton.h"

namespace lune {

/// The dress catalogue, which dresses are unlocked, and which are worn.
class QZVDressModel : public QZVIModule, public Singleton<QZVDressModel> {
public:
    Task OnInit() override;
    void OnUnInit() override;

    // The catalogue. A lookup gives null when it has nothing of the kind.
    const DressData* GetDressData(const std::string& dressId) const;
    const DressData* GetDressData(int subjectId, int dressType, int num) const;
    const DressList* GetDressDataList(int subjectId, int type) const;
    const DressList* GetDressDataList(const std::string& key) const;
    const DressList* GetLevelUnlockDressList(int level) const;
    const DressList* GetVipUnlockDressList(int vipLv) const;
    const DressList* GetLoginUnlockDressList(int loginDays) const;

    /// Whether the dress is unlocked. One whose condition is met is unlocked for good by this very read.
    bool ReadDressUnlockState(const std::string& dressId);
    /// The stored flag alone.
    bool RawReadDressUnlockState(const std::string& dressId) const;
    void SaveDressUnlockState(const std::string& dressId, bool state);
    /// Whether the dress's condition is met now.
    bool IsDressUnlock(const std::string& dressId) const;
    bool ReadLoginDressUnlockState(int loginDays) const;
    void SaveLoginDressUnlockState(int loginDays, bool state);
    /// How many dresses count as collected for the quest.
    int GetUnlcokDressNum();
    /// The next sign-in streak that wins a dress, or 0.
    int GetRewardLoginDays() const;

    /// The number of the dress chosen for a subject and type, which need not be unlocked.
    int ReadCurrentDress(int subjectId, int dressType);
    void SaveCurrentDress(int subjectId, int dressType, int num);
    /// The dress chosen for a subject and type, or null while it is locked.
    const DressData* GetWornDress(int subjectId, int dressType);
    void UpdateDressOrder();
    const std::string& GetDressOrder() const { return mDressOrder; }

    std::string mDressOrder;  ///< The numbers of all current dresses, run together.

private:
    void MigrateOldSave();
    void LoadConfig();

    std::deque<DressData> mDataDic;  ///< In row order. The other tables point into it.
    std::map<std::string, DressList> mSubjectTypeDataDic;
    std::map<int, DressList> mLevelUnlockDressDic;
    std::map<int, DressList> mVipUnlockDressDic;
    std::map<int, DressList> mContinousLoginRewardDic;
};

}  // namespace lune
