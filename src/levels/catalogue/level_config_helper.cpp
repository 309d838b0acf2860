/*
 * Requests the level file in OnInit and reads it in init, which reload calls again after dropping
 * the old document.
 */
#include "levels/catalogue/level_config_helper.h"

#include <exception>

#include "core/tools.h"

namespace lune {

Task LevelConfigHelper::OnInit() {
    return LoadRequiredFile(GAME_CONFIG_PATH);
}

bool LevelConfigHelper::init() {
    try {
        return QZVGameConfig::init(GAME_CONFIG_PATH);
    } catch (const std::exception& error) {
        // The exception ends here, so callers learn of it only through the result.
        QZVTools::LogError("load level cfg file failed, error info : {0}", error.what());
        return false;
    }
}

void LevelConfigHelper::reload() {
    Clear();
    init();
}

}  // namespace lune
