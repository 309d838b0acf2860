/*
 * Runs the hinted letter and the two frames of one pooled piece. ShowHint sets the resting look
 * first and only then starts an animation over it, while Clear ends all motion before it hides the
 * parts and calls Init.
 */
#include "levels/answers/butterfly.h"

#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/logic/node_effects.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

constexpr float kHintedLetterAlpha = 0.5f;
constexpr ScaleStep kHintPop[] = {{{1.3f, 1.3f}, 0.17f}, {{0.8f, 0.8f}, 0.17f}, {{1, 1}, 0.25f}};

}  // namespace

REGISTER_CLASS(Butterfly) {
    FIELD(mButterfly);
    FIELD(mHintNode);
    FIELD(mLetterLabel);
    FIELD(mFrame);
    FIELD(mHintFrame);
}

void Butterfly::Init() {
    mFrame->SetAlpha(0);
    mHintFrame->SetAlpha(0);
}

void Butterfly::Clear() {
    // Tasks end before tweens, so that no task can start a new tween on a part already stopped.
    StopAllTasks();
    for (const Ref<Node>& part : {mHintNode, mLetterLabel->GetNode(), mFrame->GetNode()}) Tween::StopAll(part);
    HideHint();
    HideButterfly();
    Init();
}

void Butterfly::ShowHint(char letter, bool withAnimation) {
    mLetterLabel->SetText({letter});
    mLetterLabel->SetAlpha(kHintedLetterAlpha);
    mHintNode->SetActive(true);
    // Clear leaves the scale as it was, so a pop cut short is undone here.
    mHintNode->SetLocalScale(1);
    mHintFrame->SetAlpha(1);
    if (withAnimation) StartTask(CoPopHint());
}

Task Butterfly::CoPopHint() {
    Tween::Fade(mLetterLabel->GetNode(), 0.5f, kHintedLetterAlpha).From(0);
    // The node stays at zero for 0.15 s while the letter's fade is already running.
    mHintNode->SetLocalScale(0);
    co_await Seconds(0.15f);
    co_await PlayScaleSteps(mHintNode, kHintPop);
}

void Butterfly::BlinkFrame() {
    StartTask(BlinkOnce(mFrame->GetNode()));
}

}  // namespace lune
