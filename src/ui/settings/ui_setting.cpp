/*
 * Runs the settings board: two audio switches, and buttons that pass on to the SDK helper or to
 * another board. OnInit looks the buttons up by path, and the other methods rely on what it found.
 * The switches keep no state of their own: a click changes the audio manager, and both are then
 * redrawn from it. The event raised and the banner filled on opening are reversed in OnClose.
 */
#include "ui/settings/ui_setting.h"

#include "build_settings.h"
#include "core/audio_manager.h"
#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "economy/store/recharge_model.h"
#include "economy/store/store_banner.h"
#include "engine/widgets/sprite.h"
#include "levels/play/level_manager.h"
#include "services/ads/game_ads_video.h"
#include "services/ads/game_ads_video_model.h"
#include "ui/settings/volume_def.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

// The sprites are found by name: "Sound" gives Animation/SoundOpen and Animation/SoundClose. If
// either is missing, neither is touched, so the switch never ends up half changed.
void ShowSwitch(const Ref<Node>& button, const std::string& name, bool isOn) {
    if (!button) return;
    const Ref<Sprite> on = button->Find<Sprite>("Animation/" + name + "Open");
    const Ref<Sprite> off = button->Find<Sprite>("Animation/" + name + "Close");
    if (!on || !off) return;
    on->SetEnabled(isOn);
    off->SetEnabled(!isOn);
}

}  // namespace

REGISTER_CLASS(QZVUISetting) {
    FIELD(mBoard);
    FIELD(mBanner);
    FIELD(mVideo);
    METHOD(OnCloseBtnClick);
    METHOD(OnSoundBtnClick);
    METHOD(OnMusicBtnClick);
    METHOD(OnRateUsBtnClick);
    METHOD(OnContactUsBtnClick);
    METHOD(OnSyncBtnClick);
    METHOD(OnQuitBtnClick);
    METHOD(OnRestoreBtnClick);
}

void QZVUISetting::OnInit() {
    // The handlers named here as strings are the ones registered with METHOD above; renaming one
    // means changing both places. The privacy link is bound by member pointer instead and has no
    // entry there.
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
    mSoundBtn = BindButton("Board/SoundBtn", "OnSoundBtnClick");
    mMusicBtn = BindButton("Board/MusicBtn", "OnMusicBtnClick");
    mRateUsBtn = BindButton("Board/RateUsBtn", "OnRateUsBtnClick");
    mContactUsBtn = BindButton("Board/ContactUsBtn", "OnContactUsBtnClick");
    mQuitBtn = BindButton("Board/QuitBtn", "OnQuitBtnClick");
    mSyncBtn = BindButton("Board/SyncBtn", "OnSyncBtnClick");
    mPrivacyUrlObj = QZVGetChild("Board/PrivacyUrl");
    AddOnClick(mPrivacyUrlObj, {this, &Self::OnPrivacyUrlClick}, kDefaultSound);
}

void QZVUISetting::OnOpen(const ArgList& args) {
    // Without an argument the board counts as opened from a level, which hides the privacy link
    // and picks the other banner place.
    const bool fromHome = args.GetOr(0, false);
    mQuitBtn->SetActive(false);
    mPrivacyUrlObj->SetActive(fromHome);
    UpdateSwitches();
    QZVCommAnimation::CommAppearanceAni(mBoard);
    // Has to be paired with the false raised in OnClose, or the level's countdown would not go on.
    QZVEvent::SwitchLimitTimeLevelStatus.Raise(true);
    mVideo->SetVisible(QZVGameAdsVideoModel::Inst().CanShow(GameAdsVideoPlace::eMainSetting));
    mBanner->Init(StoreBannerType::eStore,
                  fromHome ? StoreBannerPlace::eFirstSceneSetting : StoreBannerPlace::eFightSetting, mUIName);
}

void QZVUISetting::OnClose() {
    QZVEvent::SwitchLimitTimeLevelStatus.Raise(false);
    StopAllTasks();
    mBanner->Clear();
}

void QZVUISetting::UpdateSwitches() {
    ShowSwitch(mSoundBtn, "Sound", QZVAudioManager::Inst().isSoundEnable());
    ShowSwitch(mMusicBtn, "Music", QZVAudioManager::Inst().isMusicEnable());
}

void QZVUISetting::OnSoundBtnClick() {
    QZVAudioManager& audio = QZVAudioManager::Inst();
    // Switching off sets the volume to 0. Switching on sets the fixed default, not a volume that
    // was in use earlier.
    audio.SetSoundVolume(audio.isSoundEnable() ? 0 : QZVVolumeDef::DEFUALT_SOUND_VOLUME);
    UpdateSwitches();
}

void QZVUISetting::OnMusicBtnClick() {
    QZVAudioManager& audio = QZVAudioManager::Inst();
    audio.SetBgmVolume(audio.isMusicEnable() ? 0 : QZVVolumeDef::DEFUALT_BGM_VOLUME);
    UpdateSwitches();
}

void QZVUISetting::OnRateUsBtnClick() {
    QZVSdkHelper::Inst().RateUs();
}

void QZVUISetting::OnContactUsBtnClick() {
    QZVSdkHelper::Inst().ContactUs();
}

void QZVUISetting::OnPrivacyUrlClick() {
    QZVSdkHelper::Inst().OpenUrl(settings::kPrivacyLink);
}

void QZVUISetting::OnQuitBtnClick() {
    // Does nothing unless a level is open, as there would be none to quit.
    if (!IsOpen("Level")) return;
    Close();
    QZVLevelManager::Inst().QuitLevel();
}

void QZVUISetting::OnRestoreBtnClick() {
    QZVRechargeModel& products = QZVRechargeModel::Inst();
    products.restore(products.GetGiftData().ProduceId);
}

}  // namespace lune
