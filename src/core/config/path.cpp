/*
 * Picks the settings folder at start-up and tells where its files lie. The folder's name is drawn
 * and stored after an install or update and read back on other starts; SettingFile then builds
 * addresses from the static path.
 */
#include "core/config/path.h"

#include "core/storage/def_sync_data.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "services/stats/stats_data.h"

namespace lune {

void QZVPath::UseSettingsFolder(std::string_view name) {
    mSettingPath_NoPrefix = Assets::Folder() + "/" + std::string(name) + "/";
    mSettingPath = mSettingPath_NoPrefix;
}

std::string QZVPath::SettingFile(std::string_view fileName) {
    const std::string assets = Assets::Folder() + "/";
    // A folder outside the assets is used as it stands; one inside is cut to its relative part,
    // such as "Settings/" plus the file name, which Assets::PathOf looks up.
    if (!mSettingPath.starts_with(assets)) return mSettingPath + std::string(fileName);
    return Assets::PathOf(mSettingPath.substr(assets.size()) + std::string(fileName));
}

Task QZVPath::OnInit() {
    DetermineCfg();
    // Needs the name that DetermineCfg has just set.
    UseSettingsFolder(mSettingName);
    co_return;
}

void QZVPath::DetermineCfg() {
    if (StatsData::shared().IsAppInstall() || StatsData::shared().IsAppUpdate()) {
        mSettingName = mSettingNameArr[Random::Range(0, static_cast<int>(mSettingNameArr.size()))];
        SaveCfgName(mSettingName);
        return;
    }
    const std::string saved = ReadCfgName();
    // An empty name would pass the folder test, as the path would then be the asset folder itself.
    const bool usable = !saved.empty() && Files::IsFolder(Assets::Folder() + "/" + saved);
    mSettingName = usable ? saved : mSettingNameArr.front();
}

void QZVPath::SaveCfgName(std::string_view name) {
    Store().setStrDataByKey(CFG_NAME_KEY, name);
}

std::string QZVPath::ReadCfgName() const {
    return Store().getStrDataByKey(CFG_NAME_KEY);
}

}  // namespace lune
