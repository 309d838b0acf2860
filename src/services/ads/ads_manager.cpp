/*
 * Decides whether an interstitial or the banner may be shown now, and works out how often the ads
 * rule would show an ad. TryShowAds runs through a chain of tests, and a failed one ends the call
 * with the waiting time untouched. isAdsCanAppear and getAdsShowScale change nothing: they look up
 * the rule lists held by QZVAdsModel by day and by play time.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <utility>

#include "core/bridge/sdk_helper.h"
#include "core/tools.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/game_time_model.h"
#include "modes/little_game_model.h"
#include "services/ads/game_ads.h"
#include "services/ads/iron_source_ads.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

/// New players finish this many levels before they meet an interstitial.
constexpr int kAdFreeLevels = 5;

// Gives nothing for a negative index or one past the end, so a short or empty rule list means "no
// entry" and not a read out of bounds. std::cmp_greater_equal compares the signed index with the
// unsigned size by value.
std::optional<int> EntryAt(const std::vector<int>& list, int index) {
    if (index < 0 || std::cmp_greater_equal(index, list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

/// The column of `appearDay` that holds the occasion's ad-free days.
int AppearDayIndex(ShowAdsOpportunity occasion) {
    switch (occasion) {
        case ShowAdsOpportunity::HomeBack:
        case ShowAdsOpportunity::LevelBack: return 1;
        case ShowAdsOpportunity::Banner: return 2;
        default: return 0;
    }
}

// Each limit belongs to the longer session: 299 seconds reads showScale1, 300 reads showScale2 and
// 600 reads showScale3. The result refers into `rule`, which must outlive it.
const std::vector<int>& ScalesForPlayTime(const AdsRuleData& rule, float secondsToday) {
    constexpr float kShortSession = 300;
    constexpr float kLongSession = 600;
    if (secondsToday < kShortSession) return rule.showScale1;
    return secondsToday < kLongSession ? rule.showScale2 : rule.showScale3;
}

}  // namespace

// QZVAdsModel must be initialised first. With its config unread, TriggerActive would still be 0,
// and a saved activity of 0 would already switch the videos on.
Task QZVAdsManager::OnInit() {
    mWaitInterval = 0;
    initRewardVideoABTestFlag();
    checkRewardVideoEnable();
    resetRewardVideoMutilTimes();
    co_return;
}

bool QZVAdsManager::TryShowAds(PopAdsType /*paType*/, bool isHomeBack) {
    if (QZVAdsModel::Inst().ReadIsNoAds()) return false;
    if (isHomeBack && QZVLittleGameModel::mIsPlayingLittleGame) return false;
    if (QZVLevelModel::Inst().ReadFinishLevel() < kAdFreeLevels) {
        QZVTools::Log("前{0}关不弹广告", kAdFreeLevels);
        return false;
    }
    // The count starts at 0, so the first interstitial after a launch waits the full interval too.
    // At 45 of 60 the call is refused with 15 to go.
    if (!isHomeBack && mWaitInterval < mAdsInterval) {
        QZVTools::Log("上次播放广告时间到现在没超过1分钟，{0}秒后可以波", mAdsInterval - mWaitInterval);
        return false;
    }
    if (!GameAds::Inst().canAppear()) {
        QZVTools::Log("不弹广告, GameAds canappear() return false");
        return false;
    }
    if (!IronSourceAds::Inst().IsInterstitialReady()) {
        QZVTools::Log("广告未准备好");
        return false;
    }

    IronSourceAds::Inst().ShowIntersitialAd();
    // Restarted only after a show, so a refusal above keeps the time already counted.
    if (!isHomeBack) mWaitInterval = 0;
    return true;
}

bool QZVAdsManager::TryShowBannerAds() {
    if (QZVAdsModel::Inst().ReadIsNoAds()) return false;
    // The exchange sets the flag and returns its old value, so a second call before HideBannerAds
    // returns true without a new request.
    if (!std::exchange(mIsShowBannerAds, true)) QZVSdkHelper::Inst().ShowBannerAds();
    return true;
}

void QZVAdsManager::HideBannerAds() {
    mIsShowBannerAds = false;
    QZVSdkHelper::Inst().HideBanner();
}

void QZVAdsManager::checkBannerAdsAppear() {
    if (QZVAdsModel::Inst().IsUseAdsRule()) TryShowBannerAds();
}

bool QZVAdsManager::isAdsCanAppear(ShowAdsOpportunity sao) const {
    const QZVAdsModel& model = QZVAdsModel::Inst();
    // With 3 ad-free days, 3 < GameDays() first holds on day 4. A missing entry means the ad does
    // not appear.
    const std::optional<int> adFreeDays = EntryAt(model.GetAdsRuleData().appearDay, AppearDayIndex(sao));
    return model.IsUseAdsRule() && adFreeDays && *adFreeDays < StatsData::shared().GameDays();
}

float QZVAdsManager::getAdsShowScale(ShowAdsOpportunity sao) const {
    constexpr int kLastDayOfShortTable = 3;
    constexpr int kLastDayOfLongTable = 7;
    constexpr int kFirstFlagWithLongTable = 4;
    if (!isAdsCanAppear(sao)) return 0;

    const QZVAdsModel& model = QZVAdsModel::Inst();
    const AdsRuleData& rule = model.GetAdsRuleData();
    // The lists count from 0. Late days stay on the last usable entry: under rule flag 4, day 20
    // gives index 19, which reads percent entry 7 and expected entry 3.
    const int day = StatsData::shared().GameDays() - 1;
    const int lastScaleDay = rule.abTestFlag < kFirstFlagWithLongTable ? kLastDayOfShortTable : kLastDayOfLongTable;
    const std::optional<int> expectedAds = EntryAt(rule.expectAdsShowNum, std::min(day, kLastDayOfShortTable));
    const std::optional<int> percent =
        EntryAt(ScalesForPlayTime(rule, QZVGameTimeModel::Inst().getGameTimeToday()), std::min(day, lastScaleDay));
    if (!expectedAds || !percent) return 0;

    // A player with many occasions a day gets a smaller share of them, so that the day's total stays as expected.
    const float scale = static_cast<float>(*percent) / 100;
    // With 50 percent, 6 expected ads and 20 occasions, min(0.5, 0.3) gives 0.3; with 10 occasions
    // 0.6 is above the scale, so 0.5 stands. Zero occasions would divide by zero, so the plain
    // scale is used.
    const int occasions = model.ReadAdsRuleTotalTimesLast();
    return occasions == 0 ? scale : std::min(scale, static_cast<float>(*expectedAds) / static_cast<float>(occasions));
}

}  // namespace lune
