#pragma once

#include <string>

#include "engine/base/singleton.h"

namespace lune {

enum class LevelConfigFlagType { eFlagA = 0, eFlagB = 1 };

/// Tells which variant of the level file this install plays. Only one file ships, so the choice is always settled.
class LevelConfigSelector : public Singleton<LevelConfigSelector> {
public:
    LevelConfigSelector() { init(); }

    bool init();
    /// The two moments at which an undecided install would be given its variant.
    void checkDistributeLevelCfgFlag(int /*level*/) {}
    void useHint(int /*level*/) {}

    std::string getLevelCfgPath() const;
    std::string getLevelCfgFlag() const;

private:
    LevelConfigFlagType mCurLevelCfgFlag = LevelConfigFlagType::eFlagA;
    bool mIsDistributeFlag = false;
    bool mIsUseHint = false;
};

}  // namespace lune
