/*
 * Holds the state that the side modes share and moves a play through pause, loss, victory and
 * restart. OnOpen subscribes to the mode events and OnClose has to remove the same handlers. Those
 * handlers clear the paused or over flag before they call the virtual hook, so an override already
 * sees the play as live. OnUpdate drives the clock while mCanCountdown is set; by default its end
 * costs a heart, and PlayOnIfHeartsLeft then picks the next round or GameOver.
 */
#include "modes/ui_mode_base.h"

#include <algorithm>
#include <string>

#include "core/event.h"
#include "core/tools.h"
#include "engine/animation/skeleton.h"
#include "engine/base/clock.h"
#include "engine/base/scope_exit.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/play/level_manager.h"
#include "modes/little_game_model.h"
#include "services/reports/reporter.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

constexpr float kLostHeartAlpha = 0.6f;
constexpr float kRestAfterLostHeart = 0.5f;

constexpr ScaleStep kScoreSwell[] = {{{1.15f, 1.15f}, 0.3f}, {{0.9f, 0.9f}, 0.3f}};
constexpr float kScoreRise = 100;
constexpr float kScoreRiseSeconds = 0.6f;
constexpr float kScoreLinger = 0.1f;

}  // namespace

REGISTER_CLASS(QZVUIModeBase) {
    FIELD(mProgressBar);
    FIELD(mScoreLabel);
    FIELD(mBestLabel);
    FIELD(mHeartList);
    FIELD(mHeartBrokenAni);
    FIELD(mProgressHeart);
}

void QZVUIModeBase::OnOpen(const ArgList& args) {
    QZVLittleGameModel::mIsPlayingLittleGame = true;
    mSubModeType = args.Get<SubModeType>(0);
    mIsPaused = mIsPlayOver = mIsCountingDownBeforePause = false;
    mHeartBrokenAni->Owner().SetActive(false);

    QZVReporter::LittleGameInfo().GameType = static_cast<int>(GetMode());
    QZVReporter::LittleGameInfo().RSubModeType = static_cast<int>(mSubModeType);

    QZVEvent::ResumeMode.Add(this, &Self::OnResumeMode);
    QZVEvent::ContinueMode.Add(this, &Self::OnContinueMode);
    QZVEvent::RestartMode.Add(this, &Self::OnRestartMode);
    QZVEvent::ModeBack.Add(this, &Self::OnModeBack);
}

void QZVUIModeBase::OnClose() {
    QZVLittleGameModel::mIsPlayingLittleGame = false;
    QZVEvent::ResumeMode.Remove(this, &Self::OnResumeMode);
    QZVEvent::ContinueMode.Remove(this, &Self::OnContinueMode);
    QZVEvent::RestartMode.Remove(this, &Self::OnRestartMode);
    QZVEvent::ModeBack.Remove(this, &Self::OnModeBack);
}

void QZVUIModeBase::UpdateScore() {
    if (GetBestScore() < mScore) SetBestScore(mScore);
    mScoreLabel->SetText("Score:" + std::to_string(mScore));
    // The max matters for a mode that does not override GetBestScore: that stays 0, and the label
    // shows the current score instead.
    mBestLabel->SetText("Best:" + std::to_string(std::max(GetBestScore(), mScore)));
}

Task QZVUIModeBase::CoAddScoreAnimation(Ref<Label> animLabel) {
    const Ref<Node> node = animLabel->GetNode();
    // Runs when the coroutine finishes and also when it is destroyed during a wait, so the label
    // is hidden either way. The node may be gone by then, hence the test.
    const ScopeExit hide([node] {
        if (node) node->SetActive(false);
    });
    node->SetActive(true);
    node->ResetPose();
    // Not awaited, so the rise runs beside the swell. Both take 0.6 seconds (0.3 + 0.3 for the
    // swell), and the linger of 0.1 makes 0.7.
    Tween::Move(node, kScoreRiseSeconds, {0, kScoreRise, 0});
    co_await PlayScaleSteps(node, kScoreSwell);
    co_await Seconds(kScoreLinger);
}

void QZVUIModeBase::UpdateHeart() {
    // Hearts go out from the end of the list: with three hearts and one left, only index 0 stays
    // active.
    for (int i = 0; i < HeartCount(); ++i) At(mHeartList, i)->SetActive(i < mLeftHeart);
}

Task QZVUIModeBase::CoConsumeHeart(bool autoNext) {
    --mLeftHeart;
    UpdateHeart();
    mHeartBrokenAni->Owner().SetActive(true);
    mHeartBrokenAni->Play(0, "break", false);
    mProgressHeart->SetAlpha(kLostHeartAlpha);
    // Without autoNext the caller has to call PlayOnIfHeartsLeft itself once its own animation is
    // over.
    if (!autoNext) co_return;

    co_await Seconds(kRestAfterLostHeart);
    PlayOnIfHeartsLeft();
}

void QZVUIModeBase::PlayOnIfHeartsLeft() {
    if (mLeftHeart <= 0) {
        GameOver();
    } else {
        NextRound();
    }
}

void QZVUIModeBase::ResetProgress() {
    mProgressHeart->SetAlpha(1);
    mProgressBar->SetValue(1);
}

void QZVUIModeBase::StartCountdown() {
    if (mIsPaused) {
        // Only noted here; Resume reads the flag and starts the clock.
        mIsCountingDownBeforePause = true;
    } else {
        mCanCountdown = true;
    }
}

void QZVUIModeBase::StopCountdown() {
    mCanCountdown = false;
    mIsCountingDownBeforePause = false;
}

void QZVUIModeBase::OnUpdate() {
    if (mCanCountdown) Countdown();
}

void QZVUIModeBase::Countdown() {
    mCountdown -= Time::Delta();
    // The bar shows the share of time left, so 3 of 12 seconds gives 0.25. Both values are 0 in
    // this class, so a subclass has to set them before the clock starts.
    mProgressBar->SetValue(mCountdown / mLimitTime);
    if (mCountdown > 0) return;
    // Stopped before OnTimeout, so a timeout fires once and an override may start a new clock
    // without losing it.
    StopCountdown();
    OnTimeout();
}

void QZVUIModeBase::Pause() {
    if (!CanPause()) return;
    // Read before StopCountdown, which clears both flags, and written back after it, so that
    // Resume can tell whether a clock was running.
    const bool wasCounting = mCanCountdown;
    StopCountdown();
    mIsCountingDownBeforePause = wasCounting;
    mIsPaused = true;
    Open("ModePause");
}

void QZVUIModeBase::Resume() {
    // OnResumeMode has already cleared mIsPaused. If it were still set, StartCountdown would only
    // raise this flag again.
    if (!mIsCountingDownBeforePause) return;
    mIsCountingDownBeforePause = false;
    StartCountdown();
}

void QZVUIModeBase::Restart() {
    QZVReporter::Inst().ReportLittleGame();
    if (mSubModeType == SubModeType::eNormal) QZVLittleGameModel::Inst().IncEnterCountToday(GetMode());
}

void QZVUIModeBase::EndPlay() {
    StopCountdown();
    mIsPlayOver = true;
    // A task can end the play under the pause board, so the board is closed here, before the flag
    // that tells of it is cleared.
    if (mIsPaused) Close("ModePause");
    mIsPaused = false;
}

void QZVUIModeBase::GameOver() {
    EndPlay();
    if (mSubModeType == SubModeType::eNormal) {
        Open("ModeFail", {GetMode(), mScore});
    } else if (mSubModeType == SubModeType::eChallenge) {
        Open("ChallengeResult", {false, GetMode()});
    } else {
        QZVTools::LogError("unknow findmode type");
    }
}

// Opens the challenge board whatever the sub-mode, so a caller asks IsChallengeWon first.
void QZVUIModeBase::ChallengeSuccess() {
    EndPlay();
    Open("ChallengeResult", {true, GetMode()});
}

void QZVUIModeBase::OnResumeMode() {
    mIsPaused = false;
    Resume();
}

void QZVUIModeBase::OnContinueMode() {
    mIsPlayOver = false;
    Continue();
}

void QZVUIModeBase::OnRestartMode() {
    mIsPlayOver = false;
    Restart();
}

void QZVUIModeBase::OnModeBack() {
    QZVReporter::Inst().ReportLittleGame();
    if (mSubModeType == SubModeType::eNormal) {
        Open("MainView");
        Open("SelectMode");
    } else if (mSubModeType == SubModeType::eChallenge) {
        Open("Level", {QZVLevelManager::Inst().getLastPlayLevel()});
    }
    Close();
}

}  // namespace lune
