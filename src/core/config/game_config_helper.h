#pragma once

#include "core/config/game_config.h"
#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The main configuration file: every list but the levels' and the hole mode's.
class GameConfigHelper : public QZVGameConfig, public QZVIModule, public Singleton<GameConfigHelper> {
public:
    static constexpr const char* GAME_CONFIG_PATH = "Data/GameConfigIOS.bytes";

    Task OnInit() override { return LoadRequiredFile(GAME_CONFIG_PATH); }
    bool init() { return QZVGameConfig::init(GAME_CONFIG_PATH); }
};

/// Short for GameConfigHelper::Inst().
inline const QZVGameConfig& Config() {
    return GameConfigHelper::Inst();
}

}  // namespace lune
