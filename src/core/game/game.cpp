#include "core/game/game.h"

#include <optional>

#include "core/audio_manager.h"
#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/game/date_model.h"
#include "core/game/module_registry.h"
#include "core/helper.h"
#include "core/storage/sqlite_data.h"
#include "core/storage/transaction.h"
#include "core/tools.h"
#include "economy/store/recharge_model.h"
#include "engine/app/application.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/notifications/local_notification_model.h"
#include "ui/chain/middle_status_model.h"
#include "ui/common/loading_target.h"
#include "ui/framework/ui_manager.h"

namespace lune {

REGISTER_CLASS(QZVGame) {}

Ref<QZVGame> QZVGame::Work(const Ref<Node>& attachTo) {
    QZVTools::InstallLogHook();
    QZVTools::Assert(!mInst, "QZVGame already initialize!!");
    mInst = QZVAddComponent<QZVGame>(attachTo);
    return mInst;
}

bool QZVGame::IsUnderWay() {
    return mInst && !Application::IsQuitHeld();
}

void QZVGame::OnCreate() {
    mPreloadModules = PreloadModules();
    mModules = GameModules();
    StartTask(CoStartUp());
}

Task QZVGame::CoStartUp() {
    const Application::QuitHold startingUp;
    std::optional<Transaction> transaction;
    try {
        // Begun before the first module, so that a start-up that fails leaves the save file exactly as it was.
        transaction.emplace();
        for (QZVIModule* module : mPreloadModules) co_await module->OnInit();
        mActivate = true;
        co_await CoLoadGame();
        StartGame();
    } catch (const std::exception& error) {
        // What half-started modules wrote is not to be trusted, and no one will read the cache again.
        if (transaction) QZVSqliteData::shared().getSqlite().rollback();
        mActivate = false;
        Application::Fail(fmt::format("Letterlune cannot start.\n\n{}\n\nYour saved game in {} has been kept.",
                                      error.what(), QZVHelper::getSavePath()));
    }
}

Task QZVGame::CoLoadGame() {
    Boards().OpenUI("Loading", {LoadingTarget::ePreload});
    // A frame's head start lets the loading board show before the boards beneath it are made.
    co_await NextFrame();
    for (QZVIModule* module : mModules) co_await module->OnInit();
    for (const std::string& name : Boards().GetPreloadUI()) co_await Boards().CoPreloadUI(name);
    Boards().CallUIMethod("Loading", "SetProgress", {LoadingTarget::ePreload, 1.0f});
}

void QZVGame::StartGame() {
    if (QZVMiddleStatusModel::Inst().needEnterMiddleLayer()) {
        Boards().OpenUI("MiddleLayer", {MiddleLayerTrigger::eLoadingEnd, QZVLevelModel::Inst().getFirstEnterLevel()});
    } else {
        Boards().OpenUI("MainView");
    }
    Boards().AsyncLoadUI("Level", false, {});
    QZVAdsManager::Inst().TryShowBannerAds();
    QZVAudioManager::Inst().PlayBGM("BGM");
}

void QZVGame::OnUpdate() {
    if (!mActivate) return;
    for (QZVIModule* module : mPreloadModules) module->OnActivate();
    for (QZVIModule* module : mModules) module->OnActivate();
}

void QZVGame::OnPause(bool pauseStatus) {
    if (pauseStatus) {
        QZVLocalNotificationModel::Inst().didEnterBackground();
    } else if (QZVSdkHelper::Inst().IsHomeRecover()) {
        HandleHomeRecover();
        QZVSdkHelper::Inst().ClearHomePressState();
    }
}

void QZVGame::HandleHomeRecover() {
    // Paying and granting a permission also take the player out of the game, and earn no ad on the way back.
    if (QZVRechargeModel::Inst().mIsInPurchasing || QZVLocalNotificationModel::Inst().mIsUnlocking) return;
    QZVAdsModel::Inst().IncAdsRuleTotalTimesToday();
    QZVAdsManager::Inst().TryShowAds(PopAdsType::eNormal, true);
}

void QZVGame::OnFocus(bool hasFocus) {
    if (hasFocus) {
        QZVEvent::GetFocusEvent.Raise();
        QZVLocalNotificationModel::Inst().mIsUnlocking = false;
        QZVLevelManager::Inst().ResumePlayTime();
        QZVDateModel::Inst().checkDateCheck();
    } else {
        QZVEvent::LoseFocusEvent.Raise();
        QZVLevelManager::Inst().PausePlayTime();
    }
}

void QZVGame::OnQuit() {
    QZVSqliteData::shared().closeAllDB();
}

}  // namespace lune
