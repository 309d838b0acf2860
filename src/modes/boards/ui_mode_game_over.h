#pragma once

#include "modes/boards/paying_board.h"
#include "modes/mode_type.h"

namespace lune {

/// Pays for a finished play, once more for a video, and offers another play while today's entries last.
/// It is opened with [ModeType, diamonds].
class QZVUIModeGameOver : public PayingBoard {
    REFLECTED(QZVUIModeGameOver, PayingBoard);

public:
    QZVUIModeGameOver() : PayingBoard("ModeGameOverAds") {}

    void OnCloseBtnClick();
    void OnRestartBtnClick();
    void OnAdsBtnClick() { WatchVideo(); }
    void OnRewardadsSuccess(const std::string& adsTag);

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void UpdateButtons();

    Ref<Label> mRewardLabel;
    Ref<Node> mBoard;
    Ref<Node> mAdsBtn;
    Ref<Node> mRestartBtn;
    Ref<Label> mCountLabel;
    ModeType mGameType = ModeType::eNone;
};

}  // namespace lune
