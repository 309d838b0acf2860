#include "levels/catalogue/level_config_selector.h"

#include "core/storage/def_sync_data.h"
#include "levels/catalogue/level_config_helper.h"

namespace lune {

bool LevelConfigSelector::init() {
    mCurLevelCfgFlag = static_cast<LevelConfigFlagType>(Store().getIntDataByKey("DistributedLevelConfigFlag"));
    mIsUseHint = Store().getBoolDataByKey("isUseHint");
    mIsDistributeFlag = Store().getBoolDataByKey("IsDistributeLevelConfigFlag");
    // With a single level file there is nothing left to hand out, whatever an older save says.
    mIsDistributeFlag = true;
    return true;
}

std::string LevelConfigSelector::getLevelCfgPath() const {
    return LevelConfigHelper::GAME_CONFIG_PATH;
}

std::string LevelConfigSelector::getLevelCfgFlag() const {
    return mCurLevelCfgFlag == LevelConfigFlagType::eFlagB ? "B" : "A";
}

}  // namespace lune
