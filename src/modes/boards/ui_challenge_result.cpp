/*
 * Shows the outcome of a challenge and offers the ways on. A win is paid as the board opens, and a
 * video pays it once more before leaving. A loss pays nothing and offers another try for diamonds
 * or a video. Videos report back through an event that is listened to only between OnOpen and
 * OnClose.
 */
#include "modes/boards/ui_challenge_result.h"

#include "core/event.h"
#include "core/player_data.h"
#include "core/tools.h"
#include "engine/widgets/label.h"
#include "levels/play/level_manager.h"
#include "modes/find/find_mode_model.h"
#include "modes/hole/word_hole_model.h"
#include "modes/little_game_model.h"
#include "services/reports/reporter.h"
#include "ui/common/ui_message.h"

namespace lune {
namespace {

constexpr int kRestartPrice = 10;

}  // namespace

REGISTER_CLASS(QZVUIChallengeResult) {
    FIELD(mSuccessNode);
    FIELD(mFailNode);
    FIELD(mGiveUpBtn);
    FIELD(mQuitBtn);
    FIELD(mRewardDiamondLabel);
    FIELD(mNextChallengeLevelLabel);
    METHOD(OnSuccessAdsBtnClick);
    METHOD(OnFaiAdsBtnClick);
    METHOD(OnQuitBtnClick);
    METHOD(OnDiamondRestartBtnClick);
}

void QZVUIChallengeResult::OnOpen(const ArgList& args) {
    mIsChallengeSuccess = args.Get<bool>(0);
    mMode = args.Get<ModeType>(1);
    mReward = mIsChallengeSuccess ? QZVLittleGameModel::Inst().GetChallengeReward(mMode) : 0;

    ShowBalance();
    ShowNextChallenge();
    mSuccessNode->SetActive(mIsChallengeSuccess);
    mFailNode->SetActive(!mIsChallengeSuccess);

    if (mIsChallengeSuccess) {
        QZVReporter::LittleGameInfo().Diamonds += mReward;
        // Shows what the win comes to with the video's second payment: a reward of 15 reads 30.
        mRewardDiamondLabel->SetText(std::to_string(2 * mReward));
        StartTask(CoPayReward());
        StartTask(CoShowQuitButton(mQuitBtn));
    } else {
        StartTask(CoShowQuitButton(mGiveUpBtn));
        // No payment runs after a loss, so the buttons are freed here and not by CoPayReward.
        mCanClick = true;
    }
    QZVEvent::InterceptRewardAdsSuccess.Add(this, &Self::OnRewardAdsSuccess);
}

void QZVUIChallengeResult::OnClose() {
    PayingBoard::OnClose();
    QZVEvent::InterceptRewardAdsSuccess.Remove(this, &Self::OnRewardAdsSuccess);
}

void QZVUIChallengeResult::ShowNextChallenge() {
    QZVTools::Assert(mMode == ModeType::eFindMode || mMode == ModeType::eHoleMode);
    const int levelId = QZVLevelManager::Inst().getLastPlayLevel();
    const int next = mMode == ModeType::eHoleMode ? QZVWordHoleModel::Inst().GetNextChallengeLevel(levelId)
                                                  : QZVFindModeModel::Inst().GetNextChallengeLevel(levelId);
    // Only a level above 0 counts as a next challenge.
    mNextChallengeLevelLabel->SetText(next > 0 ? "Next challenge at level " + std::to_string(next) : "");
}

void QZVUIChallengeResult::OnRewardAdsSuccess(const std::string& tag) {
    // The event carries the tag of the video that was watched, and those of other boards are
    // ignored.
    if (tag != mAdsRewardCallbackTag) return;
    if (mIsChallengeSuccess) {
        ++QZVReporter::LittleGameInfo().DoubleTimes;
        StartTask(CoPayAgainAndLeave());
    } else {
        TryAgain();
    }
}

Task QZVUIChallengeResult::CoPayAgainAndLeave() {
    // Waits for the payment, because the diamonds are credited only after their flight.
    co_await CoPayReward();
    Leave();
}

void QZVUIChallengeResult::OnDiamondRestartBtnClick() {
    if (mIsChallengeSuccess) return;
    // The price is taken before the restart, and a refusal leaves the board open.
    if (!QZVPlayerData::Inst().DecDiamond(kRestartPrice)) {
        QZVUIMessage::QuickMsg("Diamond not enough!");
        return;
    }
    ShowBalance();
    TryAgain();
}

void QZVUIChallengeResult::OnQuitBtnClick() {
    // Both must hold: mCanClick is false during a payment or a video's hold, and mCanClose until
    // the quit button has fully appeared.
    if (mCanClick && mCanClose) Leave();
}

void QZVUIChallengeResult::Leave() {
    Close();
    QZVEvent::ModeBack.Raise();
}

void QZVUIChallengeResult::TryAgain() {
    ++QZVReporter::LittleGameInfo().RestartTimes;
    Close();
    QZVEvent::RestartMode.Raise();
}

}  // namespace lune
