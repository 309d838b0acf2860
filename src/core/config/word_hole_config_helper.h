/*
 * Binds one configuration path to two entry points: the module start-up, which returns a task, and
 * a direct call that returns a bool.
 */
#pragma once

#include "core/config/game_config.h"
#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The hole mode's configuration file.
class WordHoleConfigHelper : public QZVGameConfig, public QZVIModule, public Singleton<WordHoleConfigHelper> {
public:
    static constexpr const char* GAME_CONFIG_PATH = "Data/WordHoleConfig.bytes";

    Task OnInit() override { return LoadRequiredFile(GAME_CONFIG_PATH); }
    bool init() { return QZVGameConfig::init(GAME_CONFIG_PATH); }
};

}  // namespace lune
