/*
 * Loads the dress catalogue, judges which dresses are unlocked and keeps the number worn for each
 * subject and type. mDataDic owns the dresses, and the lists by pair, level, VIP tier and streak
 * point into it. Unlocking rests on a stored flag per dress: when it is missing,
 * ReadDressUnlockState tests the live condition and stores a success. The worn number is stored
 * separately and is checked against the catalogue when read.
 */
#include "economy/dress/dress_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/game_config_helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "economy/sign/sign_ctrl.h"
#include "economy/store/recharge_model.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "services/abtest/ab_test_model.h"

namespace lune {
namespace {

constexpr auto DRESS_CONFIG_NAME = "DressCfg";

// Takes a whole dress id, as in "DRESS_UNLOCK_1_1_2". Saves hold these keys, so a changed spelling
// would lose what players have.
constexpr auto DRESS_UNLOCK_KEY = "DRESS_UNLOCK_{0}";
constexpr auto CURRENT_DRESS_KEY = "CurrentDress_{0}_{1}";
constexpr auto DRESS_COMPATIBLE = "DRESS_COMPATIBLE";
constexpr auto DRESS_CONTINUOUS_LOGIN_UNLOCK = "DRESS_CONTINUOUS_LOGIN_UNLOCK_{0}";

/// Dresses that saves from before the unlock flags had earned by their level alone.
struct OldUnlock {
    const char* dressId;
    int level;
};
// A finished level of 8 earns the first two, and 20 earns all five.
constexpr OldUnlock kOldUnlocks[] = {{"1_1_2", 8}, {"1_2_2", 8}, {"2_1_2", 20}, {"2_2_2", 20}, {"2_3_2", 20}};

std::string PairKey(int subjectId, int dressType) {
    return fmt::format("{}_{}", subjectId, dressType);
}

// Null, not an empty list, for an unknown key.
template <typename Key>
const DressList* FindList(const std::map<Key, DressList>& lists, const Key& key) {
    const auto entry = lists.find(key);
    return entry == lists.end() ? nullptr : &entry->second;
}

// The fallback for a pair with no stored choice. It is only a number: ReadCurrentDress still
// checks it against the catalogue, and GetWornDress whether the dress is unlocked.
int DefaultDress(int subjectId, int dressType) {
    if (subjectId != DressSubjectType::eTable || dressType != TableDressType::eTablecloth) return 1;
    switch (QZVABTestModel::Inst().GetTableclothTestId2()) {
        case 0: return 1;
        case 1: return 4;
        default: return 5;
    }
}

}  // namespace

std::string MakeDressId(int subjectId, int dressType, int num) {
    return fmt::format("{0}_{1}_{2}", subjectId, dressType, num);
}

Task QZVDressModel::OnInit() {
    // Streak dresses are judged by the controller's best streak, which it loads when it is created.
    QZVSignCtrl::shared();
    MigrateOldSave();
    // Has to come before UpdateDressOrder. With no lists loaded, ReadCurrentDress would find every
    // positive number too high and save 1 over the player's choice.
    LoadConfig();
    UpdateDressOrder();
    co_return;
}

void QZVDressModel::OnUnInit() {
    // The lists point into mDataDic, so they are emptied before it. Pointers handed out earlier
    // end here too.
    mSubjectTypeDataDic.clear();
    mLevelUnlockDressDic.clear();
    mVipUnlockDressDic.clear();
    mContinousLoginRewardDic.clear();
    mDataDic.clear();
}

void QZVDressModel::MigrateOldSave() {
    if (Store().getBoolDataByKey(DRESS_COMPATIBLE)) return;
    const int finished = QZVLevelModel::Inst().ReadFinishLevel();
    for (const auto& [dressId, level] : kOldUnlocks) {
        // Sets the flag without asking the catalogue, so these dresses stay unlocked even if their
        // row now demands more.
        if (finished >= level) SaveDressUnlockState(dressId, true);
    }
    // Set last, so a migration that was cut short runs again, which merely sets the same flags. It
    // is set even if nothing was earned, so later progress is judged by the catalogue alone.
    Store().setBoolDataByKey(DRESS_COMPATIBLE, true);
}

void QZVDressModel::LoadConfig() {
    for (const ConfigRow& row : Config().Rows(DRESS_CONFIG_NAME)) {
        const int subjectId = row.Int("SubjectId");
        const int dressType = row.Int("Type");
        const int num = row.Int("Num");
        const std::string dressId = MakeDressId(subjectId, dressType, num);
        // A second row would be hidden from GetDressData, yet would lengthen the pair's list,
        // whose size ReadCurrentDress takes as the highest number.
        QZVTools::Assert(!GetDressData(dressId), "{} has two rows for {}", DRESS_CONFIG_NAME, dressId);

        // The lists keep this element's address, so mDataDic has to be a container that leaves its
        // elements in place as it grows.
        const DressData& dress = mDataDic.emplace_back(DressData{
            dressId, subjectId, dressType, num, row.Enum<DressUnlockType>("UnlockType"), row.Str("UnlockCondition")});
        mSubjectTypeDataDic[PairKey(subjectId, dressType)].push_back(&dress);
        // A dress that is not open joins none of the three unlock lists, but its pair's list still
        // counts it.
        if (dress.UnlockType == DressUnlockType::eLevel) {
            mLevelUnlockDressDic[ParseInt(dress.UnlockCondition)].push_back(&dress);
        } else if (dress.UnlockType == DressUnlockType::eVip) {
            mVipUnlockDressDic[ParseInt(dress.UnlockCondition)].push_back(&dress);
        } else if (dress.UnlockType == DressUnlockType::eContinuousLogin) {
            mContinousLoginRewardDic[ParseInt(dress.UnlockCondition)].push_back(&dress);
        }
    }
}

const DressData* QZVDressModel::GetDressData(const std::string& dressId) const {
    const auto dress = std::ranges::find(mDataDic, dressId, &DressData::DressId);
    return dress == mDataDic.end() ? nullptr : &*dress;
}

const DressData* QZVDressModel::GetDressData(int subjectId, int dressType, int num) const {
    return GetDressData(MakeDressId(subjectId, dressType, num));
}

const DressList* QZVDressModel::GetDressDataList(int subjectId, int type) const {
    return GetDressDataList(PairKey(subjectId, type));
}

const DressList* QZVDressModel::GetDressDataList(const std::string& key) const {
    return FindList(mSubjectTypeDataDic, key);
}

const DressList* QZVDressModel::GetLevelUnlockDressList(int level) const {
    return FindList(mLevelUnlockDressDic, level);
}

const DressList* QZVDressModel::GetVipUnlockDressList(int vipLv) const {
    return FindList(mVipUnlockDressDic, vipLv);
}

const DressList* QZVDressModel::GetLoginUnlockDressList(int loginDays) const {
    return FindList(mContinousLoginRewardDic, loginDays);
}

bool QZVDressModel::ReadDressUnlockState(const std::string& dressId) {
    if (RawReadDressUnlockState(dressId)) return true;
    if (!IsDressUnlock(dressId)) return false;
    // From here on the flag decides, so a condition that later fails, such as a lower VIP level,
    // does not take the dress back.
    SaveDressUnlockState(dressId, true);
    return true;
}

bool QZVDressModel::RawReadDressUnlockState(const std::string& dressId) const {
    return Store().getBoolDataByKey(fmt::format(DRESS_UNLOCK_KEY, dressId));
}

void QZVDressModel::SaveDressUnlockState(const std::string& dressId, bool state) {
    Store().setBoolDataByKey(fmt::format(DRESS_UNLOCK_KEY, dressId), state);
}

bool QZVDressModel::IsDressUnlock(const std::string& dressId) const {
    const DressData* dress = GetDressData(dressId);
    if (!dress) return false;

    switch (dress->UnlockType) {
        case DressUnlockType::eLevel: {
            const int level = ParseInt(dress->UnlockCondition);
            return level == 0 || QZVLevelModel::Inst().IsLevelFinished(level);
        }
        // Higher levels include the lower ones: VIP 3 meets the conditions 1, 2 and 3.
        case DressUnlockType::eVip: return QZVPlayerData::Inst().mVipLevel >= ParseInt(dress->UnlockCondition);
        case DressUnlockType::eContinuousLogin:
            return QZVSignCtrl::shared().mMaxContinuousSignDays >= ParseInt(dress->UnlockCondition);
        default: return false;
    }
}

// These flags go by the number of days and are separate from the dresses' own; setting one kind
// leaves the other alone.
bool QZVDressModel::ReadLoginDressUnlockState(int loginDays) const {
    return Store().getBoolDataByKey(fmt::format(DRESS_CONTINUOUS_LOGIN_UNLOCK, loginDays));
}

void QZVDressModel::SaveLoginDressUnlockState(int loginDays, bool state) {
    Store().setBoolDataByKey(fmt::format(DRESS_CONTINUOUS_LOGIN_UNLOCK, loginDays), state);
}

int QZVDressModel::GetUnlcokDressNum() {
    const bool isPaying = QZVRechargeModel::Inst().isVipPlayer();
    return static_cast<int>(std::ranges::count_if(mDataDic, [&](const DressData& dress) {
        // Counting may write as well, since this stores the flag of a dress whose condition has
        // come true.
        if (!ReadDressUnlockState(dress.DressId)) return false;
        const bool isFree = ParseInt(dress.UnlockCondition) == 0;
        // An unlocked dress with condition 8 counts, and one with condition 0 does not, unless it
        // is the mother's and `isPaying` holds.
        return !isFree || (dress.SubjectId == DressSubjectType::eMother && isPaying);
    }));
}

// Returns the first match in catalogue order, so streak rows have to ascend for it to be the
// nearest goal. With a best streak of 5 and rows for 3, 7 and 14 it gives 7; past the last row it
// gives 0.
int QZVDressModel::GetRewardLoginDays() const {
    for (const DressData& dress : mDataDic) {
        if (dress.UnlockType != DressUnlockType::eContinuousLogin) continue;
        const int days = ParseInt(dress.UnlockCondition);
        if (days > QZVSignCtrl::shared().mMaxContinuousSignDays) return days;
    }
    return 0;
}

int QZVDressModel::ReadCurrentDress(int subjectId, int dressType) {
    const std::string key = fmt::format(CURRENT_DRESS_KEY, subjectId, dressType);
    const int num = Store().getIntDataByKey(key, DefaultDress(subjectId, dressType));
    // A pair that the catalogue lacks has no dresses, so any number is beyond them.
    const DressList* dresses = GetDressDataList(subjectId, dressType);
    // The list's size stands for the highest number, so a pair's numbers have to run from 1
    // without gaps. With four dresses, a stored 5 falls back to 1.
    if (num <= (dresses ? std::ssize(*dresses) : 0)) return num;
    SaveCurrentDress(subjectId, dressType, 1);
    return 1;
}

void QZVDressModel::SaveCurrentDress(int subjectId, int dressType, int num) {
    Store().setIntDataByKey(fmt::format(CURRENT_DRESS_KEY, subjectId, dressType), num);
}

// Null if the dress is locked or has no row. A locked choice stays stored, so it shows once the
// dress is unlocked.
const DressData* QZVDressModel::GetWornDress(int subjectId, int dressType) {
    const std::string dressId = MakeDressId(subjectId, dressType, ReadCurrentDress(subjectId, dressType));
    return ReadDressUnlockState(dressId) ? GetDressData(dressId) : nullptr;
}

// Joins the worn numbers without separators, so the position tells the pair: the third is subject
// 2, type 1. SaveCurrentDress leaves the string alone, so it is out of date after a change until
// this runs again.
void QZVDressModel::UpdateDressOrder() {
    mDressOrder.clear();
    for (int subjectId = 1; subjectId <= std::ssize(kDressTypeCounts); ++subjectId) {
        for (int type = 1; type <= kDressTypeCounts[subjectId - 1]; ++type) {
            mDressOrder += std::to_string(ReadCurrentDress(subjectId, type));
        }
    }
}

}  // namespace lune
