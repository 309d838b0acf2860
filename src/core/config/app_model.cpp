/*
 * Loads the rows of "AppCfg" into a list of names and values that Find searches for the getters.
 * It also starts the version checks, whose answer comes back through setVersionCanUpdateStatus and
 * stays set until GoToUrl.
 */
#include "core/config/app_model.h"

#include <algorithm>

#include "core/bridge/sdk_helper.h"
#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"

namespace lune {
namespace {

/// Marks a value that is a number written as text.
constexpr std::string_view kNumberPrefix = "num";

}  // namespace

Task QZVAppModel::OnInit() {
    for (const ConfigRow& row : Config().Rows(APP_CONFIG_NAME)) {
        std::string name = row.Str("Name");
        std::string value = row.Str("Value");
        // "num30" is kept as "30"; the mark is dropped, so readers get plain text either way.
        if (value.starts_with(kNumberPrefix)) value.erase(0, kNumberPrefix.size());
        // Find stops at the first match, so a second setting of the same name would be out of
        // reach.
        QZVTools::Assert(!Find(name), R"({0} has two settings named "{1}")", APP_CONFIG_NAME, name);
        mAppCfgDic.emplace_back(std::move(name), std::move(value));
    }
    QZVSdkHelper::Inst().VersionUpdateCheck();
    co_return;
}

// The pointer leads into mAppCfgDic and holds only until that list changes.
const std::string* QZVAppModel::Find(std::string_view name) const {
    const auto found = std::ranges::find(mAppCfgDic, name, &Settings::value_type::first);
    return found == mAppCfgDic.end() ? nullptr : &found->second;
}

std::string QZVAppModel::getAppCfg(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

std::string QZVAppModel::GetServerUrlPrefix() const {
    constexpr std::string_view kName = "QZVAndroidServerPrefix";
    const std::string* prefix = Find(kName);
    QZVTools::Assert(prefix != nullptr, R"({0} has no setting named "{1}")", APP_CONFIG_NAME, kName);
    return *prefix;
}

void QZVAppModel::checkVersionUpdate() {
    const int today = QZVHelper::getCurDateValue();
    if (Store().getIntDataByKey(KEY_LAST_VERSION_UPDATE_CHECK_DATE) >= today) return;
    // Stored before asking, so a check that brings no answer is not repeated the same day. The
    // check in OnInit neither reads nor stores this date.
    Store().setIntDataByKey(KEY_LAST_VERSION_UPDATE_CHECK_DATE, today);
    QZVSdkHelper::Inst().VersionUpdateCheck();
}

void QZVAppModel::GoToUrl() {
    mIsVersionCanUpdate = false;
    QZVSdkHelper::Inst().GotoAppStore();
}

}  // namespace lune
