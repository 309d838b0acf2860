#pragma once

#include "modes/boards/paying_board.h"
#include "modes/mode_type.h"

namespace lune {

/// Ends a challenge: pays a win, once more for a video, or sells another try. It is opened with [won, ModeType].
class QZVUIChallengeResult : public PayingBoard {
    REFLECTED(QZVUIChallengeResult, PayingBoard);

public:
    QZVUIChallengeResult() : PayingBoard("ChallengeResult") {}

    void OnSuccessAdsBtnClick() { WatchVideo(); }
    void OnFaiAdsBtnClick() { WatchVideo(); }
    void OnQuitBtnClick();
    void OnDiamondRestartBtnClick();
    void OnRewardAdsSuccess(const std::string& tag);

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void ShowNextChallenge();
    Task CoPayAgainAndLeave();
    void Leave();
    void TryAgain();

    Ref<Node> mSuccessNode;
    Ref<Node> mFailNode;
    Ref<Node> mGiveUpBtn;
    Ref<Node> mQuitBtn;
    Ref<Label> mRewardDiamondLabel;
    Ref<Label> mNextChallengeLevelLabel;
    bool mIsChallengeSuccess = false;
    ModeType mMode = ModeType::eNone;
};

}  // namespace lune
