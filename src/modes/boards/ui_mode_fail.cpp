/*
 * Offers a video to carry on after a failed run, or a way out to the game over board with the
 * reward for the score. mCanClose keeps the way out shut until its button has appeared.
 */
#include "modes/boards/ui_mode_fail.h"

#include "core/audio_manager.h"
#include "core/event.h"
#include "engine/widgets/label.h"
#include "modes/little_game_model.h"
#include "services/reports/reporter.h"

namespace lune {

REGISTER_CLASS(QZVUIModeFail) {
    FIELD(mQuitBtn);
    FIELD(mScoreLabel);
    METHOD(OnContinueBtnClick);
    METHOD(OnQuitBtnClick);
}

void QZVUIModeFail::OnOpen(const ArgList& args) {
    QZVAudioManager::Inst().PlaySound("Continue");
    mGameType = args.Get<ModeType>(0);
    mScore = args.Get<int>(1);
    mScoreLabel->SetText(std::to_string(mScore));
    StartTask(CoShowQuitButton(mQuitBtn));
    QZVEvent::InterceptRewardAdsSuccess.Add(this, &Self::OnRewardadsSuccess);
}

void QZVUIModeFail::OnClose() {
    ResultBoard::OnClose();
    // Leaves the button hidden, as CoShowQuitButton grows it from 0 at the next opening.
    mQuitBtn->SetLocalScale(0);
    QZVEvent::InterceptRewardAdsSuccess.Remove(this, &Self::OnRewardadsSuccess);
}

void QZVUIModeFail::OnContinueBtnClick() {
    // If no video starts, quitting stays as it was.
    if (TryShowVideo()) mCanClose = false;
}

void QZVUIModeFail::OnRewardadsSuccess(const std::string& adsTag) {
    // Only this board's own video revives the run.
    if (adsTag != mAdsRewardCallbackTag) return;
    ++QZVReporter::LittleGameInfo().ReviveTimes;
    Close();
    QZVEvent::ContinueMode.Raise();
}

void QZVUIModeFail::OnQuitBtnClick() {
    if (!mCanClose) return;
    // The score is turned into a reward here, so the next board receives the finished amount.
    Open("ModeGameOver", {mGameType, QZVLittleGameModel::Inst().GetRewardByScore(mGameType, mScore)});
    Close();
}

}  // namespace lune
