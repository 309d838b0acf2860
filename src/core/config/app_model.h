#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The app's named settings, and whether a newer version is known to exist.
class QZVAppModel : public QZVIModule, public Singleton<QZVAppModel> {
public:
    /// Names and values, in the order of their rows.
    using Settings = std::vector<std::pair<std::string, std::string>>;

    Task OnInit() override;
    void OnUnInit() override { mAppCfgDic.clear(); }

    std::string getAppCfg(std::string_view name, std::string_view fallback = "") const;
    const Settings& getAppCfgDic() const { return mAppCfgDic; }
    /// Where reports go. An error when the setting is absent.
    std::string GetServerUrlPrefix() const;

    /// Asks the plug-in about a newer version, at most once a day.
    void checkVersionUpdate();
    void setVersionCanUpdateStatus(bool canUpdate) { mIsVersionCanUpdate = canUpdate; }
    bool IsVersionCanUpdate() const { return mIsVersionCanUpdate; }
    /// Takes the player to the store page to update.
    void GoToUrl();

private:
    static constexpr const char* APP_CONFIG_NAME = "AppCfg";
    static constexpr const char* KEY_LAST_VERSION_UPDATE_CHECK_DATE = "LastVersionUpdateCheckDate";

    const std::string* Find(std::string_view name) const;

    Settings mAppCfgDic;
    bool mIsVersionCanUpdate = false;
};

}  // namespace lune
