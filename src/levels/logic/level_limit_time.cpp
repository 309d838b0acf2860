/*
 * Keeps a countdown in seconds that wrong words shorten and right words lengthen, with a bonus if
 * the level is won within it. The clock starts on entry, or later when the explaining board closes
 * or the guide ends. Each tick takes one second and passes through UpdateLeftTime, which writes
 * the label and the record for resuming. mTimerIdx is 0 while no timer is registered, and both the
 * deletion and the tick rely on that.
 */
#include "levels/logic/level_limit_time.h"

#include "core/event.h"
#include "core/helper.h"
#include "core/timer.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/answer_data.h"
#include "levels/play/last_play_level_status.h"
#include "ui/guide/guide_model.h"

namespace lune {
namespace {

// Given to the base class as the closing message and compared again in OnCloseCommonBoard. If the
// two differed, closing the board would not start the clock.
constexpr const char* kTimeBoardClosed = "LimitTime";

}  // namespace

REGISTER_CLASS(QZVLevelLimitTime) {}

QZVLevelLimitTime::QZVLevelLimitTime()
    : LimitedLevel({.closeMessage = kTimeBoardClosed,
                    .title = "Limit Time",
                    .explanation = "Figure out all the answers in limited time to win bonus diamonds!",
                    .guideId = GuideId::eLimitTimeLevel,
                    .effectDelay = 0,
                    .effectPeakScale = 3,
                    .effectRestScale = 1.6f,
                    .labelPeakScale = 1.2f}) {}

void QZVLevelLimitTime::OnInit(const Ref<QZVUILevel>& levelUI) {
    LimitedLevel::OnInit(levelUI);
    mLimitTimeObj = QZVGetChild("LevelMode/LimitTime");
    mLeftTimeLabel = UseCounter(mLimitTimeObj);
}

void QZVLevelLimitTime::OnEnter(const ArgList& args) {
    LimitedLevel::OnEnter(args);
    mIsPauseTime = false;
    mAnswerData = &Level();
    if (!IsResumed()) mLimitTime = mAnswerData->LimitTime;
    const bool isExplaining = Introduce();
    UpdateLeftTime();
    // The player loses no time while reading: with a board open, OnCloseCommonBoard starts the
    // clock, and under a guide OnGuideFinish does.
    if (!isExplaining && mGuideId == 0) StartTimer();
    QZVEvent::CloseCommonBoard.Add(this, &Self::OnCloseCommonBoard);
    QZVEvent::SwitchLimitTimeLevelStatus.Add(this, &Self::OnSwitchLimitTimeLevelStatus);
}

void QZVLevelLimitTime::OnExit() {
    // The timer goes first, so that no tick is left to count down a level that is being closed.
    DestroyTimer();
    LimitedLevel::OnExit();
    mLimitTime = 0;
    QZVEvent::CloseCommonBoard.Remove(this, &Self::OnCloseCommonBoard);
    QZVEvent::SwitchLimitTimeLevelStatus.Remove(this, &Self::OnSwitchLimitTimeLevelStatus);
}

void QZVLevelLimitTime::OnStartGuide(int guideId) {
    LimitedLevel::OnStartGuide(guideId);
    DestroyTimer();
    // A guide gives back the full time, and the clock stands still until OnGuideFinish.
    mLimitTime = mAnswerData->LimitTime;
    UpdateLeftTime();
}

void QZVLevelLimitTime::OnGuideFinish() {
    LimitedLevel::OnGuideFinish();
    StartTimer();
}

void QZVLevelLimitTime::OnAnswerIncorrect() {
    LimitedLevel::OnAnswerIncorrect();
    // The label is left to the next tick, which also lifts a negative rest to zero: 3 seconds less
    // 5 is -2, and the tick makes it 0.
    if (IsInForce(mLimitTime)) mLimitTime -= mAnswerData->SubTime;
}

void QZVLevelLimitTime::OnFinishWord(const std::string& word, LevelAniFinishCallback callback) {
    LimitedLevel::OnFinishWord(word, std::move(callback));
    Earn(mLimitTime, mAnswerData->AddTime);
}

int QZVLevelLimitTime::GetBonus() const {
    return HasWonBonus(mLimitTime) ? mAnswerData->TimeBonus : 0;
}

void QZVLevelLimitTime::recoveryByLastPlay() {
    mLimitTime = LastPlayLevelStatus::Inst().mParam;
    UpdateLeftTime();
}

void QZVLevelLimitTime::UpdateLeftTime() {
    // A penalty can push the time below zero between ticks, so the display is held at zero. 75
    // seconds reads 01:15.
    const auto [hours, minutes, seconds] = QZVHelper::GetHMS(std::max(mLimitTime, 0));
    mLeftTimeLabel->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
    LastPlayLevelStatus::Inst().updateParam(mLimitTime);
}

void QZVLevelLimitTime::StartTimer() {
    // The closing of the board and the end of the guide can both lead here. Dropping a running
    // timer first keeps two from counting at once.
    DestroyTimer();
    mTimerIdx = QZVTimer::Inst().Register(1, [this](const ArgList&) { return OnCountdown(); });
}

void QZVLevelLimitTime::DestroyTimer() {
    // The index is set to 0 along with the deletion, so a second call does nothing and a late tick
    // can tell that it is no longer wanted.
    if (mTimerIdx > 0) QZVTimer::Inst().Delete(std::exchange(mTimerIdx, 0));
}

// Returns true when the countdown is over and false to go on ticking.
bool QZVLevelLimitTime::OnCountdown() {
    // A timer that was deleted in the tick in which it fell due still fires.
    if (mIsLevelFinished || mTimerIdx == 0) return true;
    // A pause keeps the timer registered and takes no time off, so play goes on from the same
    // second.
    if (mIsPauseTime) return false;
    mLimitTime = std::max(mLimitTime - 1, 0);
    UpdateLeftTime();
    return mLimitTime == 0;
}

void QZVLevelLimitTime::OnCloseCommonBoard(const std::string& message) {
    if (message == kTimeBoardClosed) StartTimer();
}

}  // namespace lune
