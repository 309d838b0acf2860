#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Chooses the settings folder, which holds the configuration files.
class QZVPath : public QZVIModule, public Singleton<QZVPath> {
public:
    /// The folder as an address to fetch from and as a plain path. Both end in "/", and here they are the same.
    static inline std::string mSettingPath;
    static inline std::string mSettingPath_NoPrefix;

    /// The asset folder of the boards' templates.
    static std::string GetUIPath() { return "Prefabs/UI/"; }
    /// Addresses are plain paths on this platform, so there is nothing to escape.
    static std::string EscapeUriString(std::string_view path) { return std::string(path); }
    /// Points both paths at the asset folder of that name.
    static void UseSettingsFolder(std::string_view name);
    /// Where a file of the settings folder lies. While that folder is one of the asset folder's, a folder laid over the
    /// assets that holds the file wins, as it does for pictures and templates.
    static std::string SettingFile(std::string_view fileName);

    Task OnInit() override;

    /// Draws a folder after an install or an update, and otherwise keeps to the one drawn then.
    void DetermineCfg();
    void SaveCfgName(std::string_view name);
    std::string ReadCfgName() const;

private:
    static constexpr const char* CFG_NAME_KEY = "Config_Path_Prefix";
    static constexpr std::array mSettingNameArr{"Settings"};
    static inline std::string mSettingName;
};

}  // namespace lune
