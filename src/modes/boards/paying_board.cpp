/*
 * Pays mReward and holds the buttons through mCanClick meanwhile. WatchVideo holds them once a
 * video starts, and the end of the video hold frees them unless mIsPaying says that a payment is
 * still running.
 */
#include "modes/boards/paying_board.h"

#include "core/audio_manager.h"
#include "core/player_data.h"
#include "engine/base/scope_exit.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "ui/widgets/comm_animation.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

constexpr float kFlightSeconds = 0.8f;
const Vec3 kFlightBend{300, -350, 0};
constexpr ScaleStep kBalanceBump[] = {{{0.8f, 0.8f}, 0.1f}, {{1.1f, 1.1f}, 0.1f}};
constexpr float kBalanceSettleSeconds = 0.1f;

}  // namespace

REGISTER_CLASS(PayingBoard) {
    FIELD(mFlyDiamond);
    FIELD(mTargetDiamond);
    FIELD(mDiamondLabel);
}

void PayingBoard::WatchVideo() {
    if (mCanClick && TryShowVideo()) mCanClick = false;
}

Task PayingBoard::CoPayReward() {
    mCanClick = false;
    mIsPaying = true;
    // Clears the flag however the task ends, so a failed payment cannot keep the buttons held.
    const ScopeExit done([this] { mIsPaying = false; });

    co_await QZVCommAnimation::CollectEffect2(mFlyDiamond, mFlyDiamond->Position(), mTargetDiamond->Position(),
                                              kFlightSeconds, kFlightBend);
    // The wallet changes first, because ShowBalance reads the new amount from it.
    QZVPlayerData::Inst().IncDiamond(mReward);
    ShowBalance();

    co_await PlayScaleSteps(mDiamondLabel->GetNode(), kBalanceBump);
    // The bump ends at 1.1, so the label still has to return to 1.
    Tween::Scale(mDiamondLabel->GetNode(), kBalanceSettleSeconds, 1);
    mCanClick = true;
    QZVAudioManager::Inst().PlaySound("Diamond");
}

void PayingBoard::ShowBalance() {
    mDiamondLabel->SetText(std::to_string(QZVPlayerData::Inst().mDiamond));
}

}  // namespace lune
