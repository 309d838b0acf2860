/*
 * Reads the guides from the configuration, one row for each step, and keeps a list of those not
 * yet finished. Whether a guide is done comes from level progress for enter-level guides and from
 * the store for the rest. LoadConfig asks this once per guide, and SetGuildFinish updates the list
 * and the store afterwards.
 */
#include "ui/guide/guide_model.h"

#include <algorithm>

#include "core/config/game_config_helper.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"

namespace lune {
namespace {

StepData ReadStep(const ConfigRow& row) {
    return {
        .GuideId = row.Int("Id"),
        .StepId = row.Int("Step"),
        .PreId = row.Int("PreId"),
        .GuideText = row.Str("Text"),
        .TragetUI = row.Str("UI"),
        .Hollows = row.Str("Hollow"),
        .HolType = row.Enum<HollowType>("HollowType"),
        .ContentDelay = row.Float("ContentDelay"),
        .ContentPos = row.Str("ContentPos", "0,0,0"),
        .BtnText = row.Str("BtnText"),
        .BtnPos = row.Str("BtnPos", "0,0,0"),
    };
}

}  // namespace

Task QZVGuideModel::OnInit() {
    LoadConfig();
    co_return;
}

void QZVGuideModel::OnUnInit() {
    mGuideDataDic.clear();
    mUnfinishedGuide.clear();
}

void QZVGuideModel::LoadConfig() {
    // A reload starts from nothing, or each guide's steps would be appended twice.
    OnUnInit();
    for (const ConfigRow& row : Config().Rows(GUIDE_CONFIG_NAME)) {
        const StepData step = ReadStep(row);
        GuideData& guide = mGuideDataDic[step.GuideId];
        guide.Id = step.GuideId;
        guide.PreId = step.PreId;
        guide.TriggerType = row.Enum<GuideTriggerType>("TriggerType");
        guide.TriggerArgs = row.Str("TriggerArgs");
        // An empty step list marks the guide's first row, so the id is listed once: two rows with
        // Id 7 give one entry and two steps. ReadGuideFinish looks the guide up by id, so its
        // trigger fields must be filled in before.
        if (guide.StepList.empty() && !ReadGuideFinish(guide.Id)) mUnfinishedGuide.push_back(guide.Id);
        guide.StepList.push_back(step);
    }
}

const GuideData& QZVGuideModel::GetGuideData(int id) const {
    const auto found = mGuideDataDic.find(id);
    QZVTools::Assert(found != mGuideDataDic.end(), "There is no guide {0}", id);
    return found->second;
}

bool QZVGuideModel::IsUnfinished(int guideId) const {
    return std::ranges::count(mUnfinishedGuide, guideId) > 0;
}

bool QZVGuideModel::ReadGuideFinish(int guideId) const {
    const GuideData& guide = GetGuideData(guideId);
    if (guide.TriggerType == GuideTriggerType::eEnterLevel) {
        // With TriggerArgs "5" the guide is done once the finished level is 5 or higher.
        return QZVLevelModel::Inst().ReadFinishLevel() >= ParseInt(guide.TriggerArgs);
    }
    return Store().getIntDataByKey(fmt::format(GUIDE_FINISH_KEY, guideId)) != 0;
}

void QZVGuideModel::SaveGuideFinish(int guideId, bool isFinish) {
    Store().setBoolDataByKey(fmt::format(GUIDE_FINISH_KEY, guideId), isFinish);
}

void QZVGuideModel::SetGuildFinish(int guildId, bool isFinish) {
    if (isFinish) {
        // Level progress decides for these, so nothing is stored and the guide stays listed until
        // the configuration is loaded anew.
        if (GetGuideData(guildId).TriggerType == GuideTriggerType::eEnterLevel) return;
        std::erase(mUnfinishedGuide, guildId);
    } else if (!IsUnfinished(guildId)) {
        mUnfinishedGuide.push_back(guildId);
    }
    SaveGuideFinish(guildId, isFinish);
}

}  // namespace lune
