// Judging a traced word.

#include <algorithm>

#include "core/audio_manager.h"
#include "core/event.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "levels/answers/answer_area.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_base.h"
#include "levels/play/last_play_level_status.h"
#include "levels/play/level_manager.h"
#include "levels/screen/color_def.h"
#include "levels/screen/level_animation.h"
#include "services/reports/ten_level_analyze.h"
#include "ui/chain/pop_board_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/guide_model.h"

namespace lune {
namespace {

constexpr int kSlipsBeforeTip = 3;
constexpr int kWrongWordsBeforeHintNudge = 5;
constexpr int kWrongWordsBeforeOfferNudge = 15;
constexpr int kLowBalance = 40;
constexpr const char* kJarShakeTask = "BottleShake";

/// The praise for a streak of 2, 3 and so on; the last serves for any longer one.
constexpr LevelAnimationType kPraise[] = {LevelAnimationType::eGood, LevelAnimationType::eGreat,
                                          LevelAnimationType::eAmazing, LevelAnimationType::eAmazing,
                                          LevelAnimationType::eExcellent};
constexpr int kShortestStreak = 2;

template <class Item>
bool Contains(const std::vector<Item>& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace

// The order of the tests decides the verdict. Found answers come before the answer list, and known
// extra words before the accepted ones, because a found word is still in the longer list and would
// otherwise be counted twice.
void QZVLevelBase::CheckWord() {
    const std::string word = GetPlayerAnswer();
    if (word.empty()) return;
    CountTowardsTips(static_cast<int>(word.size()));

    if (word.size() == 1) {
        SetTraceColors(getLetterLineColor(), GetHintBgColor());
        WordRepeat();
    } else if (Contains(mPlayerAnswers, word)) {
        OnAnswerExist(word);
    } else if (Contains(Level().AnswerList, word)) {
        // The word is known to be an unfound answer by now, so a refusal can only come from the
        // fixed order of the first level. It is then treated as a repeat, and the pop check below
        // is skipped.
        if (!HandleAnswer(word)) return WordRepeat();
    } else if (Contains(*mExtraWordList, word)) {
        OnExtraWordExist();
    } else if (Contains(Level().UnCommAnswerList, word)) {
        OnExtraWord(word);
    } else {
        OnAnswerIncorrect();
    }
    QZVPopBoardManager::Inst().checkPop();
}

// Runs before the word is judged, so it depends on the length alone. The increments stand last in
// their conditions, so a trace of fitting length does not raise the first count. Two single taps
// followed by a longer trace start the second count afresh; three in a row show the tip.
void QZVLevelBase::CountTowardsTips(int length) {
    if (length > 1 && !Contains(mAnswerLength, length) && ++mContinueNotMatchLengthCount == kSlipsBeforeTip) {
        mContinueNotMatchLengthCount = 0;
        TryShowTip("Please match the required word length!");
        mAnswerArea->BlinkUnfinishAnswer();
    }
    if (length != 1) {
        mContinuousClickSingleCount = 0;
    } else if (++mContinuousClickSingleCount == kSlipsBeforeTip) {
        mContinuousClickSingleCount = 0;
        TryShowTip("Swipe the letters.");
    }
}

// Traced words and rows completed by hints both come through here, so the membership tests are
// made again for the second kind. False means that nothing was changed.
bool QZVLevelBase::HandleAnswer(const std::string& word) {
    const std::vector<std::string>& answers = Level().AnswerList;
    if (!Contains(answers, word) || Contains(mPlayerAnswers, word)) return false;
    // In the first level the answers must come in list order. With two found, only the third entry
    // of AnswerList is taken.
    if (GuideId::IsFirstLevel(mGuideId) && word != At(answers, mPlayerAnswers.size())) return false;

    // The pick board may have come up under the finger. The cells that it borrows would stop in mid-animation when it
    // closed, and the level would wait for them for ever.
    if (Boards().IsOpen("HintPick")) Boards().CloseUI("HintPick");
    // The word is recorded before OnFinishWord receives the callback, so it is on record whenever
    // the animation reports its end.
    mAnswerAnimationRecorder.push_back(word);
    OnFinishWord(word, [this, word] { OnAnswerAnimationEnd(word); });
    // Must follow OnFinishWord, which adds the word to mPlayerAnswers and in which the levels with
    // a step or time limit credit their gain.
    FinishIfSolved();
    return true;
}

void QZVLevelBase::OnFinishWord(const std::string& word, LevelAniFinishCallback callback) {
    QZVLevelManager::Inst().OnAnswerRight(word);
    QZVTenLevelAnalyze::Inst().incFillWordResult(true);
    // A right word ends the run of wrong ones that leads to the hint nudge.
    // mAccuContinueWrongCount, which leads to the offer nudge, is left alone here.
    mContinueWrongCount = 0;
    ++mContinueCorrectCount;
    mPlayerAnswers.push_back(word);
    mAnswerArea->SetAnswer(word, std::move(callback));

    QZVAudioManager::Inst().PlaySound("AnswerRight");
    WordRight();
    StopJumpAni(mTipsBtnAni, mTipsLight, true);
    // A word completed by a hint has no trace to colour and earns no praise, though it has already
    // lengthened the streak above.
    if (!mIsHintFillWord) {
        SetTraceColors(QZVColorDef::ColorRight, QZVColorDef::ColorBgRight);
        TryShowExcitement();
    }

    // A word found under a guide moves the guide on and is not written to the record for resuming.
    if (mGuideId > 0) {
        QZVGuideManager::Inst().StepFinished();
    } else {
        LastPlayLevelStatus::Inst().fillRightWord(word);
    }
}

void QZVLevelBase::OnAnswerExist(const std::string& word) {
    mAnswerArea->ShakeExistAnswer(word);
    SetTraceColors(QZVColorDef::ColorRepeat, QZVColorDef::ColorBgRepeat);
    WordRepeat();
    QZVAudioManager::Inst().PlaySound("Repeated");
}

void QZVLevelBase::OnExtraWordExist() {
    SetTraceColors(QZVColorDef::ColorRepeat, QZVColorDef::ColorBgRepeat);
    WordRepeat();
    TryShowTip("You have already \n found this extra word!");
    if (mExtraObj->IsActiveSelf()) {
        // A shake that is still running is stopped first, so that two tasks do not move the jar at
        // once.
        StopTask(kJarShakeTask);
        StartTask(kJarShakeTask, CoBottleShake(mExtraObj));
    }
    QZVAudioManager::Inst().PlaySound("Repeated");
}

void QZVLevelBase::OnExtraWord(const std::string& word) {
    ++mContinueCorrectCount;
    {
        Transaction transaction;
        QZVLevelModel& levels = QZVLevelModel::Inst();
        // The total rises only if the word was newly added for this level, so the two records stay
        // in agreement.
        if (levels.TryAppendFinishExtraWord(mLevelId, word)) {
            levels.SaveTotalFinishExtraWord(levels.ReadTotalFinishExtraWord() + 1);
        }
    }
    const std::vector<std::string>& accepted = Level().UnCommAnswerList;
    // The record for resuming keeps the word's place in UnCommAnswerList. CheckWord has just found
    // the word there, so the search succeeds.
    const auto index = static_cast<int>(std::ranges::find(accepted, word) - accepted.begin());
    LastPlayLevelStatus::Inst().fillRightExtraWord(index);

    SetTraceColors(QZVColorDef::ColorExtra, QZVColorDef::ColorBgExtra);
    mExtraObj->SetActive(true);
    QZVAudioManager::Inst().PlaySound("ExtraWord");
    WordRight();
    TryShowExcitement();
    StartTask(CoExtraAni());
    QZVEvent::ExtraWordEvent.Raise(word);
}

void QZVLevelBase::OnAnswerIncorrect() {
    mContinueCorrectCount = 0;
    ++mWrongCount;
    ++mContinueWrongCount;
    ++mAccuContinueWrongCount;
    ++QZVLevelManager::Inst().mLevelTotalWrongNum;
    QZVLevelManager::Inst().OnAnswerWrong();
    QZVTenLevelAnalyze::Inst().incFillWordResult(false);
    LastPlayLevelStatus::Inst().fillWrongWord();

    // The count was raised above, so it is at least 1 and the remainder is zero at 5, 10 and so
    // on, but not at the start.
    if (mContinueWrongCount % kWrongWordsBeforeHintNudge == 0 && mTipsBtn->IsActiveSelf()) {
        StartTask(StartJumpAni(mTipsBtnAni, mTipsLight));
    }
    // The offer is made on the 15th, 30th and later wrong words, and only with 40 diamonds or
    // fewer. The gift button gets its turn when the advert button is hidden.
    if (mAccuContinueWrongCount % kWrongWordsBeforeOfferNudge == 0 && QZVPlayerData::Inst().mDiamond <= kLowBalance) {
        if (mWatchAdsBtn->IsActiveSelf()) {
            StartTask(StartJumpAni(mWatchAdsBtnAni, mWatchAdsLight));
        } else if (mGiftBtn->IsActiveSelf()) {
            StartTask(StartJumpAni(mGiftBtnAni, mGiftLight));
        }
    }

    SetTraceColors(QZVColorDef::ColorWrong, QZVColorDef::ColorBgWrong);
    QZVAudioManager::Inst().PlaySound("AnswerWrong");
    WordError();
}

// A streak of 2 gives rank 0, eGood, and one of 6 gives rank 4, eExcellent. A streak of 9 would
// give 7 and is held at 4, while a streak of 1 gives -1 and no praise.
void QZVLevelBase::TryShowExcitement() {
    const int rank = std::min(mContinueCorrectCount - kShortestStreak, static_cast<int>(std::size(kPraise)) - 1);
    if (rank >= 0) mAnimation->ExcitementAni(At(kPraise, rank));
}

}  // namespace lune
