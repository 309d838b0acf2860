// Completing a level, and reporting on it.

#include "core/audio_manager.h"
#include "core/bridge/sdk_helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "economy/dress/dress_manager.h"
#include "economy/dress/dress_model.h"
#include "economy/offers/gift_model.h"
#include "economy/quests/quest_model.h"
#include "economy/store/recharge_model.h"
#include "engine/base/text.h"
#include "engine/widgets/widget.h"
#include "levels/answers/answer_area.h"
#include "levels/catalogue/level_config_selector.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_base.h"
#include "levels/play/last_play_level_status.h"
#include "levels/play/level_manager.h"
#include "levels/screen/camera_controller.h"
#include "levels/screen/level_animation.h"
#include "levels/screen/ui_level.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/reports/report_values.h"
#include "services/reports/reporter.h"
#include "services/social/social_model.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

// Decides when a level is solved, books its rewards and reports on it. Booking and show are
// separate: FinishIfSolved saves the result at once, while OnAnswerAnimationEnd waits for the last
// flying answer before DoFinishLevel runs the closing animations. These lead to OnFinishLevel,
// which opens the settlement board and sends the report. mIsFirstPass and mDiamonds are set during
// booking and read again by the board.
constexpr const char* kPassedTodayKey = "StatsPassLevelTimesToday";
constexpr int kABTestDistributeNo = 16;
constexpr int kNotApplicable = -1;

void SaveFirstPass(const AnswerData& level) {
    QZVLevelModel& levels = QZVLevelModel::Inst();
    levels.IncTotalCookPoint(level.Id);
    // Butterfly levels keep their own state and stay out of both the finished-level record and the
    // ranking.
    if (level.IsButterfly()) {
        levels.SaveSpecialLevelState(level.Id, 1);
    } else {
        levels.SaveFinishLevel(level.Id);
    }
    QZVSdkHelper::Inst().EventFB(FB_EVENT_LIST::FBEL_PassLevel, level.Id);
    if (!level.IsButterfly() && QZVSocialModel::Inst().isLogin()) QZVSdkHelper::Inst().UpdateRank(level.Id);
    QZVGiftModel::Inst().incPassLevelNum();
}

// The count is saved before it is returned and includes the current pass: a stored 2 becomes 3.
// Every call adds one, so call it once per pass.
int CountPassToday() {
    const int passed = Store().getIntDataByKey(kPassedTodayKey) + 1;
    Store().setIntDataByKey(kPassedTodayKey, passed);
    return passed;
}

}  // namespace

bool QZVLevelBase::IsLevelFinish() const {
    // Only the counts are compared, so mPlayerAnswers must hold each answer once and no bonus
    // words.
    return mPlayerAnswers.size() == Level().AnswerList.size();
}

void QZVLevelBase::FinishIfSolved() {
    // The flag makes the booking run once, however often this is called for a solved level.
    if (mIsLevelFinished || !IsLevelFinish()) return;
    QZVLevelManager::Inst().EndLevel();
    OnFinishLevelWithoutAnimation();
}

void QZVLevelBase::OnFinishLevelWithoutAnimation() {
    // Declared first and so destroyed last, which puts all the saving below within its lifetime.
    Transaction transaction;
    mIsLevelFinished = true;
    EnableAlphabetPress(false);
    mLevelUI->EnableBtns(false);

    // Must be read before SaveFirstPass records the level, or a first pass would look like a
    // repeat. CalculateDiamonds depends on it too.
    mIsFirstPass = !QZVLevelModel::Inst().IsLevelFinished(mLevelId);
    QZVDressManager::Inst().LevelFinish(mLevelId);
    mDiamonds = CalculateDiamonds();
    // Silently, since it is the level-complete board that shows the gain.
    QZVPlayerData::Inst().IncDiamondWithoutMsg(mDiamonds);
    if (mIsFirstPass) SaveFirstPass(Level());
}

// A repeated level earns nothing. On a first pass the parts add up: a bonus of 5, a special bonus
// of 3 on a butterfly level and 10 for ending a chapter give 18.
int QZVLevelBase::CalculateDiamonds() const {
    if (!mIsFirstPass) return 0;
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    int diamonds = GetBonus();
    if (Level().IsButterfly()) diamonds += Level().SpecialBonus;
    if (levels.IsChapterEnd(mLevelId)) diamonds += levels.mChapterFinishDiamond;
    return diamonds;
}

void QZVLevelBase::OnAnswerAnimationEnd(const std::string& word) {
    std::erase(mAnswerAnimationRecorder, word);
    // Other answers are still flying; the call for the last of them carries on from here.
    if (!mAnswerAnimationRecorder.empty()) return;
    // A resume record may have held every answer, and then nothing has finished the level yet.
    FinishIfSolved();
    if (mIsLevelFinished) DoFinishLevel();
}

// Input is held from here until settle runs. Without the camera action the path is exit animation,
// then settle; with it, the camera and the answer area come first, then celebrate, whose success
// animation ends in settle. A path that missed settle would leave input held and the board
// unopened.
void QZVLevelBase::DoFinishLevel() {
    HoldInput(true);
    QZVLevelManager::Inst().AddPassCountForTest();

    const auto settle = [this] {
        OnFinishLevel();
        HoldInput(false);
    };
    // The callbacks copy settle and celebrate because they can run after this method has returned
    // and its locals are gone.
    const auto celebrate = [this, settle] {
        HideFood();
        mAnimation->LevelSuccessAni(settle);
    };
    mAnimation->LevelExitAni([this, settle, celebrate] {
        if (!QZVLevelManager::Inst().CanShowCameraAction()) {
            HideFood();
            return settle();
        }
        SetBtnsVisible(false);
        mCamCtrl->LevelCameraAni(mBigBg->Width(), mBigBg->Height());
        mAnswerArea->OnLevelFinish(celebrate);
    });
}

void QZVLevelBase::OnFinishLevel() {
    LevelConfigSelector::Inst().checkDistributeLevelCfgFlag(mLevelId);
    QZVAdsModel::Inst().IncAdsRuleTotalTimesToday();
    QZVAudioManager::Inst().PlaySound("LevelSuccess");
    // The diamonds were credited during booking, so the board is only told the amount.
    Boards().OpenUI("Settlement", {mLevelId, mDiamonds, mIsFirstPass});
    ReportLevelInfo(ExitLevelReason::ePass);
}

void QZVLevelBase::ReportLevelInfo(ExitLevelReason reason) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const QZVLevelManager& visit = QZVLevelManager::Inst();
    const QZVAdsManager& ads = QZVAdsManager::Inst();
    const AnswerData& level = Level();
    // The namespace is spelled out because inside this method the plain name means the method
    // itself.
    const lune::ReportLevelInfo info{
        .Maxlevel = levels.ReadFinishLevel(),
        .Level = mLevelId,
        .Result = static_cast<int>(reason),
        .Duration = visit.getPlayTime(),
        .Mode = static_cast<int>(level.LevelType),
        .Award = GetBonus(),
        .Shuffle = levels.ReadUseShuffleCount(mLevelId),
        .Hint = levels.ReadUseHintCount(mLevelId),
        .Quit = levels.ReadQuitLevelCount(mLevelId),
        .HomeQuit = levels.ReadHomeQuitLevelCount(mLevelId),
        .LetterNum = static_cast<int>(level.Word.size()),
        .WordNum = static_cast<int>(level.AnswerList.size()),
        .AnswerNum = static_cast<int>(mPlayerAnswers.size()),
        .WrongNum = mWrongCount,
        .ExtraWord = static_cast<int>(level.UnCommAnswerList.size()),
        .ExtraAnswer = static_cast<int>(mExtraWordList->size()),
        .Vip = QZVRechargeModel::Inst().isVipPlayer() ? 1 : 0,
        .Diamond = QZVPlayerData::Inst().mDiamond,
        .ABTestDistributeNo = kABTestDistributeNo,
        .WatchRewardAdsTimes = ads.mRewardVideoEnable ? visit.mWatchRewardAdsTimes : kNotApplicable,
        .PassTimesToday = reason == ExitLevelReason::ePass ? CountPassToday() : kNotApplicable,
        .DressOrder = Quoted(QZVDressModel::Inst().GetDressOrder()),
        .FillWrongOrder = {},
        .PopGiftFlag = QZVGiftModel::Inst().getPopGiftFlag(reason),
        .RewardVideoABTestFlag = Quoted(ads.getCurrentRewardVideoFlag()),
        .ExtraWordOrder = Quoted(LastPlayLevelStatus::Inst().getExtraWordOrder()),
        .BgmIdx = Quoted(QZVAudioManager::Inst().GetBGMIdx()),
        .CompleteQuestNum = Quoted(QZVQuestModel::Inst().getCurrentCupPoint()),
        .FirstDayMinDiamonds = QZVPlayerData::Inst().getTypeByFirstDayMinDiamonds(),
        .PickupNum = levels.mPickupCountInLevel,
    };

    QZVReporter& reporter = QZVReporter::Inst();
    reporter.ReportLevel(info);
    // Leaving by way of home sends the level and letter reports but not the test report.
    if (reason != ExitLevelReason::eHomeQuit) reporter.ReportTest();
    reporter.ReportLetter({info.Level, info.Result, info.Duration});
}

}  // namespace lune
