/*
 * Runs the menu opened during a level, with ways to the main view, the level list and the
 * settings. OnOpen starts the banner and decides whether the video offer shows; OnClose clears the
 * banner.
 */
#include "ui/settings/ui_option.h"

#include "economy/store/store_banner.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "services/ads/game_ads_video.h"
#include "services/ads/game_ads_video_model.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIOption) {
    FIELD(mBoard);
    FIELD(mBanner);
    FIELD(mVideo);
    METHOD(OnCloseBtnClick);
    METHOD(OnHomeBtnClick);
    METHOD(OnChapterBtnClick);
    METHOD(OnSettingBtnClick);
}

void QZVUIOption::OnOpen(const ArgList&) {
    QZVCommAnimation::CommAppearanceAni(mBoard);
    mVideo->SetVisible(QZVGameAdsVideoModel::Inst().CanShow(GameAdsVideoPlace::eOption));
    mBanner->Init(StoreBannerType::eStore, StoreBannerPlace::eFightSetting, mUIName);
}

void QZVUIOption::OnClose() {
    mBanner->Clear();
}

void QZVUIOption::OnHomeBtnClick() {
    Close();
    QZVLevelManager::Inst().QuitLevel();
    Open("MainView");
}

void QZVUIOption::OnChapterBtnClick() {
    if (!IsOpen("Level")) return;
    Close();
    const int levelId = QZVLevelManager::Inst().mCurrentLevelId;
    // The level id was read before QuitLevel, while the level was still current. It makes the list
    // open on that level's chapter, scrolled to it.
    if (levelId > 0) Open("SelectLevel", {QZVLevelModel::Inst().getLevelCategory(levelId), levelId});
    QZVLevelManager::Inst().QuitLevel();
}

void QZVUIOption::OnSettingBtnClick() {
    Open("Setting");
    Close();
}

}  // namespace lune
