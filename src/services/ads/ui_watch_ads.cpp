/*
 * Runs the board that offers diamonds for a rewarded video and shows the current reward and its
 * multiplier. While open, it listens for two events: one redraws the amounts, the other flies
 * collected diamonds to the counter. Paying the reward is not done here.
 */
#include "services/ads/ui_watch_ads.h"

#include <fmt/core.h>

#include "core/coroutine_helper.h"
#include "core/event.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "platform/clients/analytics_client.h"
#include "services/ads/ads_manager.h"
#include "services/ads/video_boards.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIWatchAds) {
    METHOD(OnWatchVideoBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIWatchAds::OnInit() {
    // The handlers are bound by name, matching the methods registered above, so a rename has to
    // change both.
    mCloseBtn = BindButton("CloseBtn", "OnCloseBtnClick");
    mWatchVideoBtn = BindButton("WatchVideoBtn", "OnWatchVideoBtnClick");
}

void QZVUIWatchAds::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
    DelOnClickWithAnimation(mWatchVideoBtn);
}

void QZVUIWatchAds::OnOpen(const ArgList& /*args*/) {
    isWatchAdsEnable = true;
    // Drawn once by hand, since the event only reports changes that come after the board
    // subscribes.
    OnUpdateRewardVideoStatus();
    QZVCommAnimation::CommAppearanceAni(GetNode());
    QZVEvent::UpdateRewardVideoStatus.Add(this, &Self::OnUpdateRewardVideoStatus);
    QZVEvent::PlayCollectDiamondAnim.Add(this, &Self::OnPlayCollectDiamondAnim);
}

void QZVUIWatchAds::OnClose() {
    StopAllTasks();
    QZVEvent::UpdateRewardVideoStatus.Remove(this, &Self::OnUpdateRewardVideoStatus);
    QZVEvent::PlayCollectDiamondAnim.Remove(this, &Self::OnPlayCollectDiamondAnim);
}

void QZVUIWatchAds::OnWatchVideoBtnClick() {
    if (!isWatchAdsEnable) return;
    if (QZVAdsManager::Inst().TryShowRewardAds("")) {
        isWatchAdsEnable = false;
        // The button wakes after the guard time, whether or not the video was watched to the end.
        Invoke("resumeWatchEnable", kVideoRepeatGuard, [this] { resumeWatchEnable(); });
    }
    // Logged even when no video could be shown, but not for taps that the guard swallows.
    AnalyticsClient::LogEvent("ClickRewardVideoButton", "");
}

void QZVUIWatchAds::OnUpdateRewardVideoStatus() {
    const int reward = QZVAdsManager::Inst().getWatchVideoReward();
    const int multiple = QZVAdsManager::Inst().getCurrentRewardVideoTimes();
    QZVGetChild("Tip")->SetActive(multiple > 1);
    // Any multiplier but 3 reads "Double"; at 1 or less the tip is hidden, so its text does not
    // matter.
    QZVGetChild<Label>("Tip/Label")->SetText(multiple == 3 ? "Triple" : "Double");
    QZVGetChild("Reward/one")->SetActive(multiple <= 1);
    QZVGetChild<Label>("Reward/one/Label")->SetText(fmt::format("+{}", reward));
    QZVGetChild("Reward/two")->SetActive(multiple > 1);
    // With a reward of 5 and a multiplier of 3, this label reads "+15" and the one below it "+5".
    QZVGetChild<Label>("Reward/two/Label")->SetText(fmt::format("+{}", reward * multiple));
    QZVGetChild<Label>("Reward/two/Label2")->SetText(fmt::format("+{}", reward));
}

void QZVUIWatchAds::OnPlayCollectDiamondAnim(int incDiamond) {
    // On the shared host, because the board may close before the diamond lands.
    QZVCoroutineHelper::StartCoroutine(CoFlyRewardToLevel(QZVGetChild("CollectDiamond"), incDiamond));
}

}  // namespace lune
