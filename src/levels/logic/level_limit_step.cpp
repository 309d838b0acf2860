/*
 * Keeps a budget of steps that wrong words reduce and right words add to, and pays a bonus if the
 * budget holds out. Entering takes the budget from the level's data unless play is resumed, when
 * it comes from the saved record. UpdateLeftStep writes both the label and that record, so the two
 * show the same count.
 */
#include "levels/logic/level_limit_step.h"

#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/answer_data.h"
#include "levels/play/last_play_level_status.h"
#include "ui/guide/guide_model.h"

namespace lune {

REGISTER_CLASS(QZVLevelLimitStep) {}

QZVLevelLimitStep::QZVLevelLimitStep()
    : LimitedLevel({.closeMessage = "LimitStep",
                    .title = "Limit Step",
                    .explanation = "Figure out all the answers in given steps to win bonus diamonds!",
                    .guideId = GuideId::eLimitStepLevel,
                    .effectDelay = 0.15f,
                    .effectPeakScale = 1.5f,
                    .effectRestScale = 1.3f,
                    .labelPeakScale = 1.1f}) {}

void QZVLevelLimitStep::OnInit(const Ref<QZVUILevel>& levelUI) {
    LimitedLevel::OnInit(levelUI);
    mLimitStepObj = QZVGetChild("LevelMode/LimitStep");
    mLeftStepLabel = UseCounter(mLimitStepObj);
}

void QZVLevelLimitStep::OnEnter(const ArgList& args) {
    LimitedLevel::OnEnter(args);
    mAnswerData = &Level();
    // A resumed level must not get its full steps back, so the starting value is set on a fresh
    // entry alone.
    if (!IsResumed()) mLimitStep = mAnswerData->LimitStep;
    Introduce();
    UpdateLeftStep();
}

// The base class leaves first, while the count still stands; it is cleared afterwards.
void QZVLevelLimitStep::OnExit() {
    LimitedLevel::OnExit();
    mLimitStep = 0;
}

void QZVLevelLimitStep::OnAnswerIncorrect() {
    LimitedLevel::OnAnswerIncorrect();
    // Once the limit no longer applies, a wrong word is still judged as usual but costs no step.
    if (!IsInForce(mLimitStep)) return;
    mLimitStep -= mAnswerData->SubStep;
    UpdateLeftStep();
}

// The base class records the word first, and the gain follows.
void QZVLevelLimitStep::OnFinishWord(const std::string& word, LevelAniFinishCallback callback) {
    LimitedLevel::OnFinishWord(word, std::move(callback));
    Earn(mLimitStep, mAnswerData->AddStep);
}

int QZVLevelLimitStep::GetBonus() const {
    return HasWonBonus(mLimitStep) ? mAnswerData->StepBonus : 0;
}

void QZVLevelLimitStep::recoveryByLastPlay() {
    mLimitStep = LastPlayLevelStatus::Inst().mParam;
    UpdateLeftStep();
}

void QZVLevelLimitStep::UpdateLeftStep() {
    mLeftStepLabel->SetText(std::to_string(mLimitStep));
    LastPlayLevelStatus::Inst().updateParam(mLimitStep);
}

}  // namespace lune
