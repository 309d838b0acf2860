/*
 * Fixes which modules the game runs and in what order, as two lists of pointers to singletons.
 * QZVGame fetches both lists when it is created, awaits each OnInit of the first, opens the
 * loading board, and then works through the second; its frame update walks them in the same order.
 * Since one OnInit finishes before the next begins, a position in a list states a dependency. The
 * vectors do not own the modules, which live as long as the process.
 */
#include "core/game/module_registry.h"

#include "core/audio_manager.h"
#include "core/bridge/sdk_helper.h"
#include "core/config/app_model.h"
#include "core/config/game_config_helper.h"
#include "core/config/path.h"
#include "core/config/word_hole_config_helper.h"
#include "core/game/auto_test_model.h"
#include "core/game/date_model.h"
#include "core/game/init.h"
#include "core/player_data.h"
#include "core/timer.h"
#include "economy/dress/dress_manager.h"
#include "economy/dress/dress_model.h"
#include "economy/inbox/inbox_model.h"
#include "economy/offers/gift_model.h"
#include "economy/premium/premium_model.h"
#include "economy/quests/quest_model.h"
#include "economy/store/recharge_model.h"
#include "economy/store/store_banner_model.h"
#include "economy/vip/vip_model.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/game_time_model.h"
#include "levels/play/level_manager.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/find/find_mode_model.h"
#include "modes/hole/word_hole_model.h"
#include "modes/little_game_model.h"
#include "modes/roadclean/road_clean_model.h"
#include "services/abtest/ab_test_model.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/ads/game_ads.h"
#include "services/ads/game_ads_video_model.h"
#include "services/ads/iron_source_ads.h"
#include "services/notifications/local_notification_model.h"
#include "services/reports/reporter.h"
#include "services/reports/ten_level_analyze.h"
#include "services/social/fb_mgr.h"
#include "services/social/kochava.h"
#include "services/social/social_model.h"
#include "ui/chain/middle_status_model.h"
#include "ui/chain/pop_board_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/guide_model.h"

namespace lune {

// clang-format off
std::vector<QZVIModule*> PreloadModules() {
    // The loading board opens as soon as this list has started, so a module that the board needs
    // during loading must stand here and not in the longer list.
    return {
        &QZVInit::Inst(),
        &QZVPath::Inst(),
        &QZVTimer::Inst(),
        &QZVUIManager::Inst(),
        &QZVDateModel::Inst(),
    };
}

// A new module goes below those whose data its OnInit reads. For example, WordHoleConfigHelper
// stands before QZVWordHoleModel, so the hole mode's file has been dealt with when the model
// starts. An exception from one OnInit ends the whole start-up: the modules after it do not start,
// and the transaction is rolled back.
std::vector<QZVIModule*> GameModules() {
    // Building the list calls Inst() on each module before the first OnInit runs, so a constructor
    // cannot count on another module's start-up. Frame updates may also reach the last entries
    // while the first are still loading, so an OnActivate has to cope with data that is not there
    // yet.
    return {
        &GameConfigHelper::Inst(),
        &FBMgr::Inst(),
        &LevelConfigHelper::Inst(),
        &GameAds::Inst(),
        &QZVGameTimeModel::Inst(),
        &QZVRechargeModel::Inst(),
        &QZVGuideModel::Inst(),
        &QZVAdsModel::Inst(),
        &QZVAppModel::Inst(),
        &QZVDressModel::Inst(),
        &QZVTenLevelAnalyze::Inst(),
        &QZVGuideManager::Inst(),
        &QZVPlayerData::Inst(),
        &QZVAdsManager::Inst(),
        &QZVSdkHelper::Inst(),
        &QZVABTestModel::Inst(),
        &QZVLevelModel::Inst(),
        &QZVAudioManager::Inst(),
        &QZVReporter::Inst(),
        &QZVLevelManager::Inst(),
        &QZVInboxModel::Inst(),
        &QZVSocialModel::Inst(),
        &QZVDressManager::Inst(),
        &QZVMiddleStatusModel::Inst(),
        &QZVLocalNotificationModel::Inst(),
        &QZVVipModel::Inst(),
        &QZVPremiumModel::Inst(),
        &QZVGiftModel::Inst(),
        &QZVPopBoardManager::Inst(),
        &QZVKochava::Inst(),
        &QZVQuestModel::Inst(),
        &QZVAutoTestModel::Inst(),
        &QZVLittleGameModel::Inst(),
        &QZVFindModeModel::Inst(),
        &WordHoleConfigHelper::Inst(),
        &QZVWordHoleModel::Inst(),
        &QZVRoadCleanModel::Inst(),
        &QZVEscapeModeModel::Inst(),
        &QZVStoreBannerModel::Inst(),
        &QZVGameAdsVideoModel::Inst(),
        &IronSourceAds::Inst(),
    };
}
// clang-format on

}  // namespace lune
