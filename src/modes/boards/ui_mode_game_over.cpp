/*
 * Starts the payment of a finished play's reward on opening, and starts it again when a rewarded
 * video with this board's tag succeeds. Both payments read mReward, so it has to be set before
 * either task starts. UpdateButtons works from the current active state of the buttons and runs
 * again whenever that changes. The board is left through RestartMode or ModeBack, and the listener
 * added in OnOpen is taken off in OnClose.
 */
#include "modes/boards/ui_mode_game_over.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/event.h"
#include "engine/widgets/label.h"
#include "modes/little_game_model.h"
#include "services/reports/reporter.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

// Where the buttons stand when both are shown.
const Vec3 kAdsBtnBeside{133, -2, 0};
const Vec3 kRestartBtnBeside{-145, 0, 0};

}  // namespace

REGISTER_CLASS(QZVUIModeGameOver) {
    FIELD(mRewardLabel);
    FIELD(mBoard);
    FIELD(mAdsBtn);
    FIELD(mRestartBtn);
    FIELD(mCountLabel);
    METHOD(OnCloseBtnClick);
    METHOD(OnRestartBtnClick);
    METHOD(OnAdsBtnClick);
    METHOD(OnRewardadsSuccess);
}

void QZVUIModeGameOver::OnOpen(const ArgList& args) {
    mGameType = args.Get<ModeType>(0);
    mReward = args.Get<int>(1);

    // An earlier opening may have hidden this button after its video, and UpdateButtons reads its
    // state.
    mAdsBtn->SetActive(true);
    UpdateButtons();
    QZVCommAnimation::CommAppearanceAni(mBoard);
    mRewardLabel->SetText(std::to_string(mReward));
    ShowBalance();

    mCanClick = true;
    if (mReward > 0) StartTask(CoPayReward());
    QZVReporter::LittleGameInfo().Diamonds += mReward;
    QZVEvent::InterceptRewardAdsSuccess.Add(this, &Self::OnRewardadsSuccess);
}

void QZVUIModeGameOver::OnClose() {
    PayingBoard::OnClose();
    QZVEvent::InterceptRewardAdsSuccess.Remove(this, &Self::OnRewardadsSuccess);
}

void QZVUIModeGameOver::UpdateButtons() {
    QZVLittleGameModel& rules = QZVLittleGameModel::Inst();
    mRestartBtn->SetActive(rules.CanRestart(mGameType));
    // Must follow the SetActive above, since a button that stands alone is centred at 0 and only a
    // pair is spread out.
    const bool both = mRestartBtn->IsActiveSelf() && mAdsBtn->IsActiveSelf();
    mAdsBtn->SetLocalPosition(both ? kAdsBtnBeside : Vec3(0));
    mRestartBtn->SetLocalPosition(both ? kRestartBtnBeside : Vec3(0));
    mCountLabel->SetText(
        fmt::format("({0}/{1})", rules.ReadEnterCountToday(mGameType), rules.GetLimitCount(mGameType)));
}

void QZVUIModeGameOver::OnRewardadsSuccess(const std::string& adsTag) {
    // The event carries a tag, and a success for another tag must not pay here.
    if (adsTag != mAdsRewardCallbackTag) return;
    ++QZVReporter::LittleGameInfo().DoubleTimes;
    mAdsBtn->SetActive(false);
    UpdateButtons();
    // A video is never watched for nothing.
    mReward = std::max(mReward, 1);
    StartTask(CoPayReward());
}

void QZVUIModeGameOver::OnRestartBtnClick() {
    // The entry limit is checked again at the click, not only when the button is drawn.
    if (!mCanClick || !QZVLittleGameModel::Inst().CanRestart(mGameType)) return;
    ++QZVReporter::LittleGameInfo().RestartTimes;
    QZVEvent::RestartMode.Raise();
    Close();
}

void QZVUIModeGameOver::OnCloseBtnClick() {
    if (!mCanClick) return;
    Close();
    QZVEvent::ModeBack.Raise();
}

}  // namespace lune
