/*
 * Runs the answer grid through a level: entering builds the rows and a hint list, finding a word
 * marks and reveals its row, and leaving empties both again. Setup has to come first, since it
 * looks up the screen nodes that hints and food use. The layout turns a word into its row, and the
 * row's IsCorrect records progress; the unfinished count, the row to blink and the share of food
 * are worked out from it. The reward word is paid out of SetAnswer, where the credit is booked
 * before its diamonds fly.
 */
#include "levels/answers/answer_area.h"

#include <algorithm>

#include "core/event.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "economy/store/recharge_model.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "levels/answers/answer.h"
#include "levels/answers/answer_layout.h"
#include "levels/answers/letter.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_base.h"
#include "levels/logic/node_effects.h"
#include "levels/screen/level_animation.h"

namespace lune {
namespace {

constexpr float kFoodFlightSeconds = 0.2f;
constexpr float kFoodFadeSeconds = 0.1f;

bool IsUnsolved(const Ref<Answer>& row) {
    return !row->IsCorrect;
}

/// The food state for a share of the answers, or -1 for no food.
int FoodStateOf(float percent) {
    // Shares of 0.25, 0.5 and 1 give the states 0, 1 and 2. The last state is kept for exactly 1,
    // and a share above 1 shows no food, just as 0 does.
    if (percent <= 0 || percent > 1) return -1;
    if (percent < 0.5f) return 0;
    return percent < 1 ? 1 : 2;
}

}  // namespace

std::vector<Ref<Node>> FindFoodStates(Node& food) {
    std::vector<Ref<Node>> states;
    // Node names count from 1 and the list from 0, so "State1" lands at index 0, the number that
    // FoodStateOf gives for it.
    for (int i = 1; i <= food.ChildCount(); ++i) states.push_back(food.Require(fmt::format("State{0}", i)));
    return states;
}

REGISTER_CLASS(QZVAnswerArea) {
    FIELD(mLayout);
}

REGISTER_CLASS(QZVAnswerAreaNormal) {}

void QZVAnswerArea::Setup(const Ref<QZVLevelBase>& levelLogic) {
    Node& screen = *Owner().Parent();
    mLevelLogic = levelLogic;
    mLevelAnimation = screen.Get<QZVLevelAnimation>();
    mMoveParticle = QZVGetChild("MoveParticle");
    mFlyPosTrans = QZVGetChild("FlyPos");
    mBoyFood = screen.Require("Bg/TibboBoy/Food");
    mGirlFood = screen.Require("Bg/TibboGirl/Food");
    mTibboBoyFood = FindFoodStates(*mBoyFood);
    mTibboGirlFood = FindFoodStates(*mGirlFood);
}

// Drops the state lists that Setup filled; UpdateFood then loops over nothing until Setup runs
// again.
void QZVAnswerArea::Clear() {
    mTibboBoyFood.clear();
    mTibboGirlFood.clear();
}

void QZVAnswerArea::OnEnter(const ArgList& args) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    mLevelId = args.Get<int>(0);
    mAlreadyHintChar.clear();
    mIsFinishRewardWord = levels.ReadRewardWordState(mLevelId) != 0;

    const std::vector<std::string>& answers = levels.GetLevel(mLevelId).AnswerList;
    // The helper's Index starts on the last answer, 7 for a list of 8, which is the word that the
    // layout puts alone on top.
    mHintHelper.Index = static_cast<int>(answers.size()) - 1;
    for (const std::string& word : answers) mHintHelper.WordList.push_back({0, word});
    mLayout->Init(answers);
    // Needs the rows that Init has just made. The butterfly area clears mShowRewardWord beforehand
    // to build a grid without diamonds, and OnExit turns it back on.
    if (mShowRewardWord) ShowRewardWord();
}

void QZVAnswerArea::OnExit() {
    mHintHelper.Clear();
    mAlreadyHintChar.clear();
    mCurHintWord = {};
    mLayout->Clear();
    mShowRewardWord = true;
}

void QZVAnswerArea::SetAnswer(const std::string& word, LevelAniFinishCallback callback) {
    const Ref<Answer> row = GetAnswer(word);
    if (!row) return;
    // Set before the animation starts, so whoever looks for unsolved rows right after this call no
    // longer finds this one.
    row->IsCorrect = true;
    row->ShowAnswer(true, std::move(callback));
    if (IsUnpaidRewardWord(word)) PayRewardWord(*row);
}

void QZVAnswerArea::RawSetAnswer(const std::string& word) {
    const Ref<Answer> row = GetAnswer(word);
    if (!row) return;
    row->IsCorrect = true;
    row->ShowAnswer(false);
}

bool QZVAnswerArea::IsUnpaidRewardWord(const std::string& word) const {
    return !mIsFinishRewardWord && word == QZVLevelModel::Inst().GetLevel(mLevelId).RewardWord;
}

void QZVAnswerArea::ShowRewardWord() {
    for (const Ref<Answer>& row : GetAllAnswer()) {
        if (IsUnpaidRewardWord(row->GetAnswer())) row->ShowRewardDiamond();
    }
}

void QZVAnswerArea::PayRewardWord(Answer& row) {
    // One diamond for each letter: "APPLE" pays 5.
    const auto diamonds = static_cast<int>(row.GetAnswer().size());
    {
        // The paid mark and the diamonds belong to one transaction, so neither is recorded without
        // the other. The balance is raised here without a message; the landing of the last diamond
        // only announces it.
        Transaction transaction;
        QZVLevelModel::Inst().SaveRewardWordState(mLevelId, 1);
        QZVPlayerData::Inst().IncDiamondWithoutMsg(diamonds);
    }
    row.ShowReward([diamonds] { QZVPlayerData::Inst().AnnounceCredit(diamonds); });
}

bool QZVAnswerArea::ShowTips(bool withAnim) {
    const QZVHintWord tip = mHintHelper.GetTips();
    if (!tip.IsAvailabel()) return false;

    // Stored for the butterfly area too, which reads it once this method has returned, to mark the
    // same letter on its own piece.
    mCurHintWord = tip;
    const Ref<Answer> row = GetAnswer(tip.Word);
    // ShowRewardWord put diamonds on this row only if its word is the unpaid reward word, so only
    // then does the cell have one to give up before its letter shows.
    if (IsUnpaidRewardWord(tip.Word)) row->HideRewardDiamondAtIndex(tip.Index);
    row->ShowHintLetter(tip.Index, withAnim);
    // Letters are added in the order revealed, not in the order of the word: index 2 and then 0 of
    // "CAT" leave "TC".
    mAlreadyHintChar[tip.Word] += At(tip.Word, tip.Index);
    PlayHintBurst(row->GetLetter(tip.Index)->Owner().Position());
    if (IsHintOver()) QZVEvent::HidePickButton.Raise();
    return true;
}

void QZVAnswerArea::ShowHintPick(const std::string& hintInfo) {
    const std::vector<std::string> parts = Split(hintInfo, ',');
    // For "CAT,1" the helper is handed CAT and 1. ShowTips is virtual, so on a butterfly level the
    // pick also passes through the override.
    mHintHelper.SetCurrentPick(At(parts, 0), ParseInt(At(parts, 1)));
    ShowTips(true);
}

void QZVAnswerArea::PlayHintBurst(Vec3 worldPosition) {
    mLevelAnimation->PlayHintAni(QZVRechargeModel::Inst().isVipPlayer() ? "VIP_TS" : "PT_TS", worldPosition);
}

void QZVAnswerArea::BlinkUnfinishAnswer() {
    if (const int index = GetUnfinishAnswer(); index >= 0) mLayout->GetAnswer(index)->Blink();
}

void QZVAnswerArea::ShakeExistAnswer(const std::string& word) {
    if (const Ref<Answer> row = GetAnswer(word)) row->Shake();
}

void QZVAnswerArea::ChangeLetterSkin(int skinId) {
    for (const Ref<Answer>& row : GetAllAnswer()) row->ChangeSkin(skinId);
}

void QZVAnswerArea::OnLevelFinish(const Callback& callback) {
    for (const Ref<Node>& food : {mGirlFood, mBoyFood}) {
        MoveParticle(GetNode(), mFlyPosTrans->Position(), food->Position(), kFoodFlightSeconds);
    }
    // The negative share makes UpdateFood count the rows; with every row correct that gives 1, and
    // so the last state.
    UpdateFood(kFoodFadeSeconds, -1);
    if (callback) callback();
}

void QZVAnswerArea::MoveParticle(const Ref<Node>& parent, Vec3 from, Vec3 to, float duration) {
    FlyParticles(mMoveParticle, parent, from, to, duration);
}

void QZVAnswerArea::UpdateFood(float duration, float percent) {
    // With 6 of 8 rows unsolved the share is 1 - 6/8 = 0.25. This form divides by the number of
    // rows, so it needs a filled grid.
    if (percent < 0) percent = 1 - static_cast<float>(GetUnfinishCount()) / static_cast<float>(GetAllAnswer().size());
    const int state = FoodStateOf(percent);
    for (int i = 0; i < std::ssize(mTibboBoyFood); ++i) {
        // The state already on show is left alone, or its fade would start again from 0 at each
        // update. The boy's node answers for both characters, because the two are switched
        // together; the girl therefore needs as many states as he has.
        if (i == state && At(mTibboBoyFood, i)->IsActiveSelf()) continue;
        for (const Ref<Node>& food : {At(mTibboBoyFood, i), At(mTibboGirlFood, i)}) {
            food->SetActive(i == state);
            if (i == state) Tween::Fade(food, duration, 1).From(0);
        }
    }
}

Ref<Answer> QZVAnswerArea::GetAnswer(const std::string& word) const {
    return mLayout->GetAnswer(word);
}

const AnswerRows& QZVAnswerArea::GetAllAnswer() const {
    return mLayout->GetAllAnswer();
}

bool QZVAnswerArea::IsAnswerCorrect(int index) const {
    // The index is turned into a word and the word into its row, so the index has to lie within
    // the answer list.
    return mLayout->GetAnswer(index)->IsCorrect;
}

int QZVAnswerArea::GetUnfinishAnswer() const {
    // Rows stand in the order of the answer list, so the first match has the lowest unsolved
    // index.
    const auto row = std::ranges::find_if(GetAllAnswer(), IsUnsolved);
    return row == GetAllAnswer().end() ? -1 : (*row)->GetIndex();
}

int QZVAnswerArea::GetUnfinishCount() const {
    return static_cast<int>(std::ranges::count_if(GetAllAnswer(), IsUnsolved));
}

}  // namespace lune
