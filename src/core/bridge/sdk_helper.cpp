/*
 * Passes the game's requests on to the Java plug-in and to the ad, analytics and social clients,
 * and takes in the result of a reward video. Inst creates the bridge on first use, and AttachTo
 * gets the Java classes ready at once, so device queries work before OnInit has run. Most methods
 * forward a single call. The milestone events hold state: a flag in the store says whether this
 * install sends them, and a key for each event says whether it is spent.
 */
#include "core/bridge/sdk_helper.h"

#include "build_settings.h"
#include "core/config/app_model.h"
#include "core/game/main.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/sync/back4app.h"
#include "core/tools.h"
#include "economy/store/recharge_model.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "platform/clients/analytics_client.h"
#include "platform/phone/plugin_messages.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_source_ads.h"
#include "services/reports/reporter.h"
#include "services/social/fb_mgr.h"
#include "services/social/social_model.h"
#include "services/stats/stats_data.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr std::string_view kStoreLinkSetting = "QZVGPUrl";
constexpr std::string_view kDefaultInvitation =
    "Do you know the answer? Help me figure it out! Let's play Letterlune together!";

/// The state's name, or its number when it has none.
std::string NameOf(RewardVideoStatus status) {
    switch (status) {
        case RewardVideoStatus::RewardStatusErr: return "RewardStatusErr";
        case RewardVideoStatus::RewardStatusSuccess: return "RewardStatusSuccess";
        case RewardVideoStatus::RewardStatusCancel: return "RewardStatusCancel";
    }
    // Reached by a number outside the three names, since an enum can hold a value that no case
    // lists.
    return std::to_string(static_cast<int>(status));
}

}  // namespace

QZVSdkHelper& QZVSdkHelper::Inst() {
    // Created on demand, so the entry node must exist by the first call.
    if (!mInstance) AttachTo(QZVMain::Inst()._Transform());
    return *mInstance;
}

void QZVSdkHelper::AttachTo(const Ref<Node>& node) {
    mInstance = QZVAddComponent<QZVSdkHelper>(node);
    // Run here and not in OnInit, because both Java classes must be bound before anyone uses the
    // instance that has just been published.
    mInstance->BeforeInit();
}

void QZVSdkHelper::BeforeInit() {
    mAndroidComm = JavaClass("com.vostrel.androidplugin.QzvComm");
    mAndroidHelper = JavaClass("com.vostrel.androidplugin.QZVSdkHelper");
    // Names this node as the receiver of the plug-in's messages.
    SetMessageReceiver(Owner());
}

Task QZVSdkHelper::OnInit() {
    // Only ever raised here, never cleared. It is stored, so TrySendFBStandardEvent still finds it
    // on later runs, when IsAppInstall may no longer hold.
    if (StatsData::shared().IsAppInstall()) Store().setBoolDataByKey(strNeedSendFBEventKey, true);
    // The built-in key is the fallback for a missing setting. The second argument joins the
    // store's name and the country: "US" gives "GooglePlay_US".
    AnalyticsClient::Start(QZVAppModel::Inst().getAppCfg("QZVUmengAndroidKey", settings::kAnalyticsKey),
                           "GooglePlay_" + mAndroidComm.CallStatic<std::string>("getCountryIso"));
    co_return;
}

void QZVSdkHelper::OnActivate() {
    if (Input::BackKeyDown()) Boards().OpenUI("Quit");
}

std::string QZVSdkHelper::GetDevToken() const {
    return mAndroidComm.CallStatic<std::string>("getDeviceToken");
}

std::string QZVSdkHelper::GetDevType() const {
    return mAndroidComm.CallStatic<std::string>("getDeviceType");
}

std::string QZVSdkHelper::GetVersionStr() const {
    return mAndroidComm.CallStatic<std::string>("getAppVersionName");
}

float QZVSdkHelper::GetVersion() const {
    return TryParseFloat(GetVersionStr()).value_or(0);
}

std::string QZVSdkHelper::GetExtLibVersion() const {
    return mAndroidComm.CallStatic<std::string>("getExtLibVersion");
}

bool QZVSdkHelper::IsHomeRecover() const {
    return mAndroidHelper.CallStatic<bool>("isHomePress");
}

void QZVSdkHelper::ClearHomePressState() {
    mAndroidHelper.CallStatic("homePress", false);
}

void QZVSdkHelper::saveAllAppCfgToPlatform() {
    const JavaClass init("com.vostrel.androidplugin.QzvInit");
    for (const auto& [key, value] : QZVAppModel::Inst().getAppCfgDic())
        init.CallStatic("saveSingleCfgToIOS", key, value);
}

void QZVSdkHelper::OpenUrl(const std::string& url) {
    // An empty address is ignored, which RateUs relies on: it looks up the store link without a
    // fallback.
    if (!url.empty()) mAndroidComm.CallStatic("urlView", url);
}

void QZVSdkHelper::RateUs() {
    OpenUrl(QZVAppModel::Inst().getAppCfg(kStoreLinkSetting));
    QZVSocialModel::Inst().rateSuccess();
}

void QZVSdkHelper::AskFriend(const std::string& picPath, const std::string& content) {
    const QZVAppModel& app = QZVAppModel::Inst();
    // Text given by the caller wins, then the configured invitation, then the built-in one. The
    // picture falls back to Screenshot.png in the save folder.
    mAndroidComm.CallStatic("share",
                            content.empty() ? app.getAppCfg("QZVAskFriendContent", kDefaultInvitation) : content,
                            app.getAppCfg(kStoreLinkSetting, settings::kStoreLink),
                            picPath.empty() ? QZVHelper::getSavePath() + "Screenshot.png" : picPath);
}

void QZVSdkHelper::ContactUs() {
    // The second argument tells the plug-in whether the player has ever paid.
    mAndroidComm.CallStatic("mailTo", settings::kSupportMail, QZVRechargeModel::Inst().ReadAccumulateRecharge() > 0);
}

void QZVSdkHelper::IapPay(const std::string& produceId) {
    // Raised before the purchase starts, so that it is already set whenever the result comes in.
    QZVReporter::Inst().mIsReportForIapResult = true;
    JavaClass("com.vostrel.androidplugin.InAppBilling").CallStatic("purchaseItem", produceId);
}

void QZVSdkHelper::SyncData() {
    QZVBack4App::SyncGiftCode();
}

void QZVSdkHelper::ShowAds() {
    IronSourceAds::Inst().ShowIntersitialAd();
}

bool QZVSdkHelper::IsNormalAdsReady() const {
    return IronSourceAds::Inst().IsInterstitialReady();
}

bool QZVSdkHelper::IsRewardVideoReady() const {
    return IronSourceAds::Inst().IsRewardAdsReady();
}

void QZVSdkHelper::ShowRewardAds() {
    IronSourceAds::Inst().ShowRewardAd("");
}

void QZVSdkHelper::ShowBannerAds() {
    IronSourceAds::Inst().ShowBanner();
}

void QZVSdkHelper::HideBanner() {
    IronSourceAds::Inst().HideBanner();
}

void QZVSdkHelper::OnRewardVideoEnd(const std::string& state, const std::string& tag) {
    // The braces turn any int into the enum without a check, so a number with no name gets
    // through. It is logged as that number and earns nothing.
    const RewardVideoStatus status{ParseInt(state)};
    // Logged for every state, before the test for success.
    QZVTools::Log("激励视频播放成功， state = {0}", NameOf(status));
    if (status == RewardVideoStatus::RewardStatusSuccess) {
        QZVAdsManager::Inst().OnWatchRewardVideoSuccess(tag);
    }
}

void QZVSdkHelper::UmengDebugEvent(const std::string& eventParam) {
    AnalyticsClient::LogEvent("DebugEvent", eventParam);
}

void QZVSdkHelper::UmengAdsEvent(const std::string& eventParam) {
    AnalyticsClient::LogEvent("AdsEvent", eventParam);
}

void QZVSdkHelper::EventPurchaseStart(const std::string& productId, float price, int curLevel) {
    FBMgr::Inst().LogPurchaseStart(price, curLevel, productId);
}

void QZVSdkHelper::EventPurchaseFinish(const std::string& productId, float price, int curLevel) {
    FBMgr::Inst().LogPurchaseFinish(price, curLevel, productId);
}

void QZVSdkHelper::StandardFBEvent(const std::string& eventName) {
    FBMgr::Inst().LogEvent(eventName);
}

bool QZVSdkHelper::TrySendFBStandardEvent(const std::string& eventName) {
    // The flag is tested first, so an install without it spends no milestone. SpendFBEvent marks
    // the event before it is sent: a second call stops here, even after a restart.
    if (!Store().getBoolDataByKey(strNeedSendFBEventKey) || !SpendFBEvent(eventName)) return false;
    StandardFBEvent(eventName);
    return true;
}

void QZVSdkHelper::DisableFBEvent(const std::string& eventName) {
    // Spending the mark without sending is enough, as TrySendFBStandardEvent then finds it taken.
    // StandardFBEvent doesn't look at the marks and still sends.
    SpendFBEvent(eventName);
}

bool QZVSdkHelper::SpendFBEvent(const std::string& eventName) {
    // An event called "level_5" is kept under "fb_event_level_5". Renaming an event therefore
    // makes it count as unspent.
    const std::string key = fmt::format(strFBEventKey, eventName);
    // A mark already there gives false and writes nothing. Otherwise the answer is that of the
    // write, so an event whose mark the store refuses is not sent.
    return !Store().getBoolDataByKey(key) && Store().setBoolDataByKey(key, true);
}

}  // namespace lune
