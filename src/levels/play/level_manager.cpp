/*
 * Holds the state of one visit to a level, and passes its start on to the play-time clocks and the
 * remembered level. SetLevel resets the state and begins the visit; EndLevel closes it, and
 * QuitLevel saves the half-played level before doing so. Play time is booked in stretches that run
 * from an entry or resume to the next pause. Wrong words are counted up to the next right answer.
 */
#include "levels/play/level_manager.h"

#include <algorithm>

#include "core/event.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/clock.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/game_time_model.h"
#include "levels/play/last_play_level_status.h"
#include "services/reports/ten_level_analyze.h"

namespace lune {
namespace {

constexpr const char* kLastPlayLevelKey = "Last_Play_Level";

/// The count of finished levels at which the camera action plays. The next level returns it to 0.
constexpr int kPassCountOfCameraAction = 3;

}  // namespace

Task QZVLevelManager::OnInit() {
    FillMotherTables();
    PlayerWrongCount = 0;
    co_return;
}

void QZVLevelManager::OnUnInit() {
    mSlotMap.clear();
    mAttachmentMap.clear();
}

void QZVLevelManager::SetLevel(int levelId) {
    const AnswerData& level = QZVLevelModel::Inst().GetLevel(levelId);

    mCurrentLevelId = levelId;
    mWatchRewardAdsTimes = 0;
    mEnterLevelTime = RealClock::SinceStart();
    mPlayDuration = 0;
    mIsPlayingLevel = true;
    mWrongNumTriggerEvent = 0;
    mLevelTotalWrongNum = 0;
    mAnswerCount = 0;
    PlayerWrongCount = 0;
    mAnswerInfoDic.clear();
    for (const std::string& answer : level.AnswerList) mAnswerInfoDic.try_emplace(answer);

    QZVGameTimeModel::Inst().clearLevelTime();
    LastPlayLevelStatus::Inst().newLevel(levelId);
    Store().setIntDataByKey(kLastPlayLevelKey, levelId);
}

int QZVLevelManager::getLastPlayLevel() const {
    return Store().getIntDataByKey(kLastPlayLevelKey, 1);
}

void QZVLevelManager::EndLevel() {
    // Booked before the flag falls, since PausePlayTime does nothing once the level is no longer
    // in play.
    PausePlayTime();
    mIsPlayingLevel = false;
}

void QZVLevelManager::QuitLevel() {
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eClickExit);
    LastPlayLevelStatus::Inst().saveData();
    EndLevel();
    QZVGameTimeModel::Inst().saveGameTime();
    // Raised last, so that listeners find the record saved and the clock stopped.
    QZVEvent::ExitLevelEvent.Raise();
}

void QZVLevelManager::PausePlayTime() {
    if (!mIsPlayingLevel) return;
    const double now = RealClock::SinceStart();
    mPlayDuration += static_cast<float>(now - mEnterLevelTime);
    // Moving the start keeps a stretch from being booked twice. Entered at 100, paused at 130,
    // resumed at 200 and ended at 210, the level has 40 s.
    mEnterLevelTime = now;
}

void QZVLevelManager::ResumePlayTime() {
    if (mIsPlayingLevel) mEnterLevelTime = RealClock::SinceStart();
}

void QZVLevelManager::OnAnswerRight(const std::string& answer) {
    const AnswerData* level = QZVLevelModel::Inst().GetAnswerData(mCurrentLevelId);
    if (!level) return;

    ++mAnswerCount;
    if (const auto record = mAnswerInfoDic.find(answer); record != mAnswerInfoDic.end()) {
        const auto index = std::ranges::find(level->AnswerList, answer) - level->AnswerList.begin();
        // Two wrong words before the first answer, which is third in the list, give index 2, order
        // 1 and count 2.
        record->second = {
            .AnswerIndex = static_cast<int>(index), .OrderId = mAnswerCount, .WrongCount = PlayerWrongCount};
    }
    PlayerWrongCount = 0;
}

bool QZVLevelManager::CanShowCameraAction() {
    if (QZVLevelModel::Inst().IsChapterEnd(mCurrentLevelId)) {
        // Asking at a chapter's end also restarts the cycle, so this call has a side effect.
        mPassCountForTest = 0;
        return true;
    }
    return mPassCountForTest == kPassCountOfCameraAction;
}

void QZVLevelManager::AddPassCountForTest() {
    // Runs 0, 1, 2, 3 and back to 0.
    mPassCountForTest = (mPassCountForTest + 1) % (kPassCountOfCameraAction + 1);
}

}  // namespace lune
