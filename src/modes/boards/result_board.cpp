/*
 * Runs the rewarded video and the late quit button for the result boards. There is one hold timer
 * at a time: a new video replaces it, and closing the board deletes it.
 */
#include "modes/boards/result_board.h"

#include "core/timer.h"
#include "engine/tween/tween.h"
#include "services/ads/ads_manager.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

constexpr float kVideoHoldSeconds = 2;
constexpr float kQuitButtonDelay = 1.5f;
constexpr ScaleStep kQuitButtonEntrance[] = {{{0.8f, 0.8f}, 0.1f}, {{1.2f, 1.2f}, 0.1f}, {{1, 1}, 0.1f}};

}  // namespace

REGISTER_CLASS(ResultBoard) {}

void ResultBoard::OnClose() {
    QZVTimer::Inst().Delete(mHoldTimer);
}

bool ResultBoard::TryShowVideo() {
    if (!QZVAdsManager::Inst().TryShowRewardAds(mAdsRewardCallbackTag)) return false;
    QZVTimer::Inst().Delete(mHoldTimer);
    mHoldTimer = QZVTimer::Inst().After(kVideoHoldSeconds, [self = Ref<ResultBoard>(this)] {
        // The board may be gone by the time the timer fires.
        if (self) self->OnVideoHoldOver();
    });
    return true;
}

Task ResultBoard::CoShowQuitButton(Ref<Node> button) {
    // Stays false through the delay and the three steps of the entrance, about 1.8 seconds
    // together.
    mCanClose = false;
    Tween::Stop(button, Tween::Kind::Scale);
    button->SetLocalScale(0);
    co_await Seconds(kQuitButtonDelay);
    co_await PlayScaleSteps(button, kQuitButtonEntrance);
    mCanClose = true;
}

}  // namespace lune
