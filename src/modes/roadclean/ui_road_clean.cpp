/*
 * Runs rounds in which a runner passes rows of words on the way to a finish line. ShowRound stacks
 * the rows and places the finish, Check sorts a touched word into right or wrong, and each answer
 * plays out as a task. mPhase ties them together: OnUpdate ends a round only while it is Running,
 * and RunIfFree holds the runner once it is Over. The next round comes from crossing the finish
 * or, after a wrong answer, from the base class while hearts are left.
 */
#include "modes/roadclean/ui_road_clean.h"

#include <string>

#include "core/audio_manager.h"
#include "core/object_pool.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/widgets/label.h"
#include "modes/roadclean/endless_scene.h"
#include "modes/roadclean/hero.h"
#include "modes/roadclean/road_clean_model.h"
#include "modes/roadclean/road_clean_step.h"
#include "modes/roadclean/road_clean_word.h"
#include "modes/word_pieces.h"

namespace lune {
namespace {

constexpr int kStepVariants = 2;
constexpr int kShortestGap = 500;
constexpr int kLongestGap = 799;
constexpr float kRunOut = 200;

/// A right step pays this twice: as its words vanish, and again with the floating label.
constexpr int kHalfStepPoints = 10;
constexpr float kRestBeforeStepScore = 0.5f;
constexpr float kRestBeforeRoadVictory = 0.2f;
constexpr float kRestAfterWrongStep = 0.4f;
constexpr float kRestBetweenRuns = 0.5f;

}  // namespace

REGISTER_CLASS(QZVUIRoadClean) {
    FIELD(mHero);
    FIELD(mEndlessScene);
    FIELD(mTerminal);
    FIELD(mScoreAniLabel);
    METHOD(OnPauseBtnClick);
}

void QZVUIRoadClean::OnInit() {
    mHero->Init(this);
}

void QZVUIRoadClean::OnOpen(const ArgList& args) {
    QZVUIModeBase::OnOpen(args);
    Reset();
    StartPlay();
}

void QZVUIRoadClean::OnUpdate() {
    QZVUIModeBase::OnUpdate();
    // The phase stays Running when a challenge is won, so IsPlayOver is needed to keep the finish
    // line from counting then.
    const bool isInPlay = mPhase == RoundPhase::Running && !IsPlayOver();
    if (isInPlay && mHero->Owner().Position().y >= mTerminal->Position().y) NextRound();
}

void QZVUIRoadClean::Pause() {
    mHero->Disable();
    QZVUIModeBase::Pause();
}

void QZVUIRoadClean::Resume() {
    QZVUIModeBase::Resume();
    RunIfFree();
}

void QZVUIRoadClean::Continue() {
    // Unlike Reset, this keeps the score, so a revived player adds to it while the rounds count
    // from 1 again.
    mRoundId = 1;
    mLeftHeart = HeartCount();
    StartPlay();
}

void QZVUIRoadClean::Restart() {
    QZVUIModeBase::Restart();
    Reset();
    StartPlay();
}

void QZVUIRoadClean::GameOver() {
    mHero->Disable();
    QZVUIModeBase::GameOver();
}

void QZVUIRoadClean::ChallengeSuccess() {
    mHero->Disable();
    QZVUIModeBase::ChallengeSuccess();
}

int QZVUIRoadClean::GetBestScore() const {
    return QZVRoadCleanModel::Inst().ReadBestScore();
}

void QZVUIRoadClean::SetBestScore(int score) {
    QZVRoadCleanModel::Inst().SaveBestScore(score);
}

void QZVUIRoadClean::Reset() {
    mScore = 0;
    mRoundId = 1;
    mLeftHeart = HeartCount();
}

void QZVUIRoadClean::StartPlay() {
    UpdateScore();
    UpdateHeart();
    ShowRound();
}

void QZVUIRoadClean::ShowRound() {
    Clear();
    mLetterAtlasIdx = RandomLetterStyle();
    ResetProgress();

    mEndlessScene->StartStepsAt(mHero->Owner().Position());
    float upperEdge = 0;
    for (int left = QZVRoadCleanModel::Inst().GetStepCount(); left > 0; --left) {
        const Ref<RoadCleanStep> step = MakeStep();
        mStepList.push_back(step);
        // Rows stack upward from 0. With a gap of 500 and a row 300 high, the row is placed at 500
        // + 150 = 650 and the next gap starts at 800. Range leaves out its upper bound, hence the
        // + 1.
        const float lowerEdge = upperEdge + static_cast<float>(Random::Range(kShortestGap, kLongestGap + 1));
        mEndlessScene->AddStep(step, {0, lowerEdge + step->GetStepHeight() / 2, 0});
        upperEdge = lowerEdge + step->GetStepHeight();
    }
    mTerminal->SetActive(true);
    mTerminal->SetLocalPosition(0, upperEdge + kRunOut);

    // Must come before RunIfFree, which refuses while the phase is Over. If the game is paused,
    // the runner waits for Resume.
    mPhase = RoundPhase::Running;
    RunIfFree();
}

Ref<RoadCleanStep> QZVUIRoadClean::MakeStep() const {
    const QZVRoadCleanModel& model = QZVRoadCleanModel::Inst();
    const int wordCount = model.GetWordCount();
    const std::string name = fmt::format("RoadCleanStep{}_{}", wordCount, Random::Range(1, kStepVariants + 1));

    const int wordId = model.GetBoxWordIdByRound(mRoundId);
    std::vector<std::string> rightWords = model.GetRightWords(wordId);
    std::vector<std::string> decoys = model.GetWrongWords(wordId);
    // One right word is drawn first and decoys fill the rest. Drawing removes a word from these
    // local lists, so there must be at least wordCount - 1 decoys.
    std::vector<std::string> words{TakeRandomWord(rightWords)};
    while (std::ssize(words) < wordCount) words.push_back(TakeRandomWord(decoys));

    auto step = QZVObjectPool::Inst().Obtain(name, RoadCleanWord::kFolder)->Get<RoadCleanStep>();
    step->Init(words, mLetterAtlasIdx);
    return step;
}

// Taken by value because Clear passes mStepList.back(), and a reference to that element would
// dangle after the erase.
void QZVUIRoadClean::RecycleStep(Ref<RoadCleanStep> step) {
    std::erase(mStepList, step);
    step->Clear();
    QZVObjectPool::Inst().Recycle(step->GetNode());
}

void QZVUIRoadClean::Clear() {
    while (!mStepList.empty()) RecycleStep(mStepList.back());
}

void QZVUIRoadClean::RunIfFree() {
    // Lost is let through on purpose: resuming while a lost row is still being shown sets the
    // runner going again.
    if (mPhase != RoundPhase::Over && !IsPaused() && !IsPlayOver()) mHero->Enable();
}

void QZVUIRoadClean::Check(const Ref<RoadCleanStep>& step, const Ref<RoadCleanWord>& word) {
    if (step->IsRight(word->GetWord())) {
        AnswerRight(step);
    } else {
        AnswerWrong(step);
    }
}

void QZVUIRoadClean::AnswerRight(const Ref<Component>& param) {
    const auto step = param.As<RoadCleanStep>();
    step->DisableStep();
    StartTask(CoAnswerRight(step));
}

void QZVUIRoadClean::AnswerWrong(const Ref<Component>& param) {
    const auto step = param.As<RoadCleanStep>();
    step->DisableStep();
    // Set before the task starts its waits, so that crossing the finish meanwhile cannot start a
    // round besides the one that PlayOnIfHeartsLeft chooses.
    mPhase = RoundPhase::Lost;
    StartTask(CoAnswerWrong(step));
}

Task QZVUIRoadClean::CoAnswerRight(Ref<RoadCleanStep> step) {
    co_await step->CoStepRight();
    RecycleStep(step);
    mScore += kHalfStepPoints;
    co_await Seconds(kRestBeforeStepScore);

    QZVAudioManager::Inst().PlaySound("AddScore");
    mScore += kHalfStepPoints;
    co_await CoAddScoreAnimation(mScoreAniLabel);
    UpdateScore();
    // A right step pays 10 + 10 points, so the fifth one reaches the 100 that a challenge needs.
    if (!IsChallengeWon()) co_return;

    co_await Seconds(kRestBeforeRoadVictory);
    ChallengeSuccess();
}

Task QZVUIRoadClean::CoAnswerWrong(Ref<RoadCleanStep> step) {
    co_await step->CoStepWrong();
    RecycleStep(step);
    // With false the base only shows the loss. With true it would also go on by itself, and the
    // round would advance twice.
    ConsumeHeart(false);
    co_await Seconds(kRestAfterWrongStep);
    PlayOnIfHeartsLeft();
}

Task QZVUIRoadClean::CoNextRound() {
    // Keeps OnUpdate from asking for another round on each frame of the rest, while the runner
    // still stands past the finish.
    mPhase = RoundPhase::Over;
    mHero->Disable();
    co_await Seconds(kRestBetweenRuns);
    mEndlessScene->ResetRoad();
    // Lost rounds come through here too, so the number rises whether or not the round was won.
    ++mRoundId;
    ShowRound();
}

}  // namespace lune
