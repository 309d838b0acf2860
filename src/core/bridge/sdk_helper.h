#pragma once

#include <cstdint>
#include <string>

#include "core/game/module.h"
#include "core/mono.h"
#include "platform/phone/java_class.h"

namespace lune {

/// The numbered milestones of QZVSdkHelper::EventFB.
enum class FB_EVENT_LIST {
    FBEL_ClickFirstGift_2_0 = 1,
    FBEL_UnlockVipLevel1_6_0 = 8,
    FBEL_UnlockVipLevel2_6_1 = 9,
    FBEL_UnlockVipLevel3_6_2 = 10,
    FBEL_PassLevel = 14,
};

/// The game's one door to the platform plug-in and to the ad, analytics and social clients. It sits on the entry
/// node, where the plug-in finds its callbacks by name.
class QZVSdkHelper : public QZVMono, public QZVIModule {
    REFLECTED(QZVSdkHelper, QZVMono);

public:
    static QZVSdkHelper& Inst();
    /// Puts the bridge on a node. Inst does this itself, with the entry node, when there is no bridge.
    static void AttachTo(const Ref<Node>& node);

    Task OnInit() override;
    /// Opens the quit board on the back key.
    void OnActivate() override;

    // The device

    std::string GetDevToken() const;
    std::string GetDevType() const;
    std::string GetVersionStr() const;
    /// The version name as a number, or 0 when it is none.
    float GetVersion() const;
    std::string GetExtLibVersion() const;
    /// Whether the app is coming back after the home key.
    bool IsHomeRecover() const;
    void ClearHomePressState();
    void saveAllAppCfgToPlatform();

    // Links, sharing and billing

    void OpenUrl(const std::string& url);
    void RateUs();
    /// An empty argument stands for the screenshot, or the usual invitation. AskFriendEnd tells the outcome.
    void AskFriend(const std::string& picPath = "", const std::string& content = "");
    void ContactUs();
    void IapPay(const std::string& produceId);
    void IapPayWithTimeout(const std::string& produceId) { IapPay(produceId); }
    void SyncData();

    // Ads

    void ShowAds();
    void TestShowAds(const std::string& /*adsName*/) { ShowAds(); }
    bool IsNormalAdsReady() const;
    bool IsBackAdsReady() const { return IsNormalAdsReady(); }
    bool IsRewardVideoReady() const;
    void ShowRewardAds();
    void ShowBannerAds();
    void HideBanner();
    /// `state` is a RewardVideoStatus as decimal text.
    void OnRewardVideoEnd(const std::string& state, const std::string& tag);

    // Analytics

    void UmengDebugEvent(const std::string& eventParam);
    void UmengAdsEvent(const std::string& eventParam);
    void EventPurchaseStart(const std::string& productId, float price, int curLevel);
    void EventPurchaseFinish(const std::string& productId, float price, int curLevel);
    void StandardFBEvent(const std::string& eventName);
    /// Sends a milestone at most once in the life of an install, and tells whether it did.
    bool TrySendFBStandardEvent(const std::string& eventName);
    /// Makes sure that a milestone is never sent.
    void DisableFBEvent(const std::string& eventName);

    // The plug-in's callbacks

    /// "product|code"
    void HandleIAPPaidResult(const std::string& result);
    /// {"code": 0, "ret": {"diamond": "25", "level": "40", "noads": "0"}}
    void SyncDataEnd(const std::string& jsonData);
    /// {"maxLevel": 40}
    void OnUpdateRankEnd(const std::string& jsonData);
    /// {"rankInfo": [{"userid": "17", "level": 40}]}
    void OnFetchRankEnd(const std::string& jsonData);
    /// [{"frdId": "17", "mailType": 1, "diamond": 5}]
    void OnQueryMailResult(const std::string& jsonData);
    void HandleAskFriendResult(const std::string& result);
    /// The desktop had nothing to open the link or mail with.
    void OnOpenUrlFailed(const std::string& url);
    void CheckABTestCallBack(const std::string& jsonData);
    void DownloadFileCallBack(const std::string& result);
    void VersionUpdateCheckResult(const std::string& result);
    void OnEnterBackgroundWithLocalNotification(const std::string&);

    // Callbacks of features that this platform lacks

    void HandleSubscribeInfo(const std::string&) {}
    void OnFacebookLogin(const std::string&) {}
    void OnFacebookShare(const std::string&) {}
    void OnPlayAds(const std::string&) {}
    void OnPlayBackAds(const std::string&) {}
    void OnPlayRewardAds(const std::string&) {}
    void OnRefreshAdsOrder() {}
    void OnRefreshBackAdsOrder() {}
    void OnRefreshBannerAdsOrder() {}
    void OnRefreshRewardAdsOrder() {}

    // Features that this platform lacks. Their callers are written as if they worked.

    void SetupLocalNotification() {}
    void CancelLocalNotification() {}
    void NewLocalNotification(int64_t /*delay*/, const std::string& /*message*/) {}
    bool IsLocalNotificationValid() const { return false; }
    void IAPManageSubscribe() {}
    void IAPCheckSubscribe() {}
    void IAPHandleAfterGameInit() {}
    void Restore(const std::string& /*produceId*/) {}
    void EventFB(FB_EVENT_LIST /*eventIdx*/, int /*num*/) {}
    void PrepareAds() {}
    void ShowBackAds() {}
    void UpdateAdsStatus() {}
    void FetchRank() {}
    void UpdateRank(int /*level*/) {}
    void QueryMail() {}
    void SendFriendDiamond(const std::string& /*friendToken*/, int /*diamond*/) {}
    void FBLogin() {}
    void FBLogout() {}
    void FBInvite() {}
    void FBShare(const std::string& /*url*/, const std::string& /*pic*/) {}
    void FBShareUrl(const std::string& /*url*/) {}
    int64_t FBGetUserId() const { return 0; }
    int FBGetFriendsNum() const { return 0; }
    int64_t FBGetIDByIdx(int /*idx*/) const { return 0; }
    std::string FBGetNameByID(int64_t /*fbId*/) const { return "Unknown"; }
    std::string FBGetPicByID(int64_t /*fbId*/) const { return "Unknown"; }
    void VersionUpdateCheck() {}
    void GotoAppStore() {}
    void CheckABTest(int /*lastDistributeNo*/) {}
    void DownloadFile(const std::string& /*fileName*/, const std::string& /*saveDir*/) {}
    bool RobustIsNormalStart() const { return true; }
    void RobustRemoveCrashFlag() {}

private:
    static constexpr const char* strFBEventKey = "fb_event_{0}";
    static constexpr const char* strNeedSendFBEventKey = "is_need_send_fb_event";

    void BeforeInit();
    /// Marks a milestone as spent; false when it was already.
    bool SpendFBEvent(const std::string& eventName);

    static inline Ref<QZVSdkHelper> mInstance;

    JavaClass mAndroidComm;
    JavaClass mAndroidHelper;
};

}  // namespace lune
