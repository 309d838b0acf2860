/*
 * Plays a promo video while its object is enabled and passes taps on to the store page and the
 * click counters.
 */
#include "services/ads/game_ads_video.h"

#include "core/bridge/sdk_helper.h"
#include "engine/animation/frame_player.h"
#include "engine/reflect/class_info.h"
#include "services/ads/game_ads_video_model.h"
#include "services/reports/reporter.h"

namespace lune {

REGISTER_CLASS(GameAdsVideo) {
    FIELD(mVideoPlayer);
    FIELD(mStoreUrl);
    METHOD(OnVideoClick);
}

void GameAdsVideo::OnEnable() {
    // The count is tested before it rises, so a video starts only if no other is enabled at that
    // moment.
    if (QZVGameAdsVideoModel::mPlayingVideoCount++ == 0) mVideoPlayer->Play();
}

void GameAdsVideo::OnDisable() {
    --QZVGameAdsVideoModel::mPlayingVideoCount;
    if (mVideoPlayer) mVideoPlayer->Stop();
}

void GameAdsVideo::OnVideoClick() {
    QZVReporter::RechargeInfo().IsGameAdsVideoClick = true;
    QZVSdkHelper::Inst().OpenUrl(mStoreUrl);
    QZVGameAdsVideoModel::Inst().OnClickVideo();
}

}  // namespace lune
