#pragma once

#include <vector>

#include "modes/mode_type.h"
#include "ui/framework/ui.h"

namespace lune {

class Label;
class ProgressBar;
class Skeleton;
class Sprite;

/// What the four side modes share: score, hearts, the countdown, pausing, and the way to the result boards.
/// A subclass supplies the rounds. It is opened with [SubModeType]; the tag `ModeHud` gives its template the widgets.
class QZVUIModeBase : public QZVUI {
    REFLECTED(QZVUIModeBase, QZVUI);

protected:
    /// The score that wins a challenge.
    static constexpr int kChallengeScore = 100;

    /// An override calls these first.
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

    virtual void UpdateHeart();
    /// While paused, the clock starts only on Resume.
    virtual void StartCountdown();
    virtual void StopCountdown();
    void OnUpdate() override;
    /// Does nothing unless CanPause.
    virtual void Pause();
    virtual void Resume();
    /// After a revive: refill the hearts and play on.
    virtual void Continue() {}
    /// Reports the play and counts the new entry. An override calls this first.
    virtual void Restart();
    virtual void AnswerRight(const Ref<Component>& /*param*/) {}
    virtual void AnswerWrong(const Ref<Component>& /*param*/) {}
    /// These two end the play, and a pause with it.
    virtual void GameOver();
    virtual void ChallengeSuccess();
    virtual void NextRound() {}
    virtual int GetBestScore() const { return 0; }
    virtual void SetBestScore(int /*score*/) {}
    virtual void OnTimeout() { ConsumeHeart(true); }
    virtual ModeType GetMode() const { return ModeType::eNone; }

    void OnModeBack();
    /// Also saves a new best score.
    void UpdateScore();
    /// With `autoNext`, goes on to the next round or the end of the play by itself.
    void ConsumeHeart(bool autoNext) { StartTask(CoConsumeHeart(autoNext)); }
    Task CoConsumeHeart(bool autoNext);
    /// After a lost round: the next one, or GameOver.
    void PlayOnIfHeartsLeft();
    /// The label rises from its parent's origin, and is hidden again 0.7 seconds later or when the board closes.
    Task CoAddScoreAnimation(Ref<Label> animLabel);

    /// Tasks run on under the pause board, so whatever they set going must ask. False again by the time Resume runs.
    bool IsPaused() const { return mIsPaused; }
    /// From GameOver or ChallengeSuccess until just before Continue or Restart.
    bool IsPlayOver() const { return mIsPlayOver; }
    bool CanPause() const { return !mIsPaused && !mIsPlayOver; }
    bool IsChallengeWon() const { return mSubModeType == SubModeType::eChallenge && mScore >= kChallengeScore; }
    int HeartCount() const { return static_cast<int>(mHeartList.size()); }
    /// Fills the bar and brightens its heart, as at the start of a round.
    void ResetProgress();

    Ref<ProgressBar> mProgressBar;
    Ref<Label> mScoreLabel;
    Ref<Label> mBestLabel;
    std::vector<Ref<Node>> mHeartList;
    Ref<Skeleton> mHeartBrokenAni;
    Ref<Sprite> mProgressHeart;

    int mScore = 0;
    float mCountdown = 0;
    float mLimitTime = 0;
    int mLeftHeart = 0;
    SubModeType mSubModeType = SubModeType::eNormal;
    bool mCanCountdown = false;
    bool mIsCountingDownBeforePause = false;

private:
    void Countdown();
    void EndPlay();
    void OnResumeMode();
    void OnContinueMode();
    void OnRestartMode();

    bool mIsPaused = false;
    bool mIsPlayOver = false;
};

}  // namespace lune
