#pragma once

#include "modes/boards/result_board.h"
#include "modes/mode_type.h"

namespace lune {

class Label;

/// Follows the last heart: a revive for a video, or on to the game-over board. It is opened with [ModeType, score].
class QZVUIModeFail : public ResultBoard {
    REFLECTED(QZVUIModeFail, ResultBoard);

public:
    QZVUIModeFail() : ResultBoard("ModeFailAds") {}

    void OnContinueBtnClick();
    void OnQuitBtnClick();
    void OnRewardadsSuccess(const std::string& adsTag);

protected:
    void OnInit() override { mQuitBtn->SetLocalScale(0); }
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void OnVideoHoldOver() override { mCanClose = true; }

    Ref<Node> mQuitBtn;
    Ref<Label> mScoreLabel;
    int mScore = 0;
    ModeType mGameType = ModeType::eNone;
};

}  // namespace lune
