#pragma once

#include "core/config/game_config.h"
#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Holds the level file.
class LevelConfigHelper : public QZVGameConfig, public QZVIModule, public Singleton<LevelConfigHelper> {
public:
    static constexpr const char* GAME_CONFIG_PATH = "Data/LevelConfig.bytes";

    Task OnInit() override;

    /// Loads the file at once; a failure is logged and gives false.
    bool init();
    /// Drops the document and loads it again. After a failure there is no document.
    void reload();
};

}  // namespace lune
