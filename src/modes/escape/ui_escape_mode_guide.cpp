/*
 * Leads a new player through a list of steps: a speech that slides in, a hole cut over the keypad
 * for a click, or a wait for a named event. NextStep advances mCurrentStep and ShowStep draws what
 * it points to; past the last step it ends the guide and raises EMGuideFinish, on which the board
 * completes its pass. The event DoorOpen ends the guide from whatever step it has reached.
 */
#include "modes/escape/ui_escape_mode_guide.h"

#include "core/event.h"
#include "core/tools.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/ui_escape_mode.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr float kSpeechOffScreen = 900;
constexpr float kSpeechInSeconds = 0.3f;
constexpr float kSpeechOutSeconds = 0.2f;
constexpr float kKeypadHoleRadius = 110;
/// Where the hand points from, beside the keyboard icon.
constexpr Vec3 kHandFromKeypad{46, -80, 0};

}  // namespace

REGISTER_CLASS(QZVUIEscapeModeGuide) {
    FIELD(mMaskNode);
    FIELD(mContentNode);
    FIELD(mContentLabel);
    FIELD(mBgTexture);
    FIELD(mHandNode);
    METHOD(OnScreenClick);
}

void QZVUIEscapeModeGuide::OnOpen(const ArgList&) {
    mCanClickScreen = true;
    RemoveHollow();
    StartGuide();
    QZVEvent::EMGuideEvent.Add(this, &Self::OnWaitPlayerEvent);
}

void QZVUIEscapeModeGuide::OnClose() {
    QZVEvent::EMGuideEvent.Remove(this, &Self::OnWaitPlayerEvent);
}

void QZVUIEscapeModeGuide::StartGuide() {
    mCurrentStep = 0;
    ShowStep();
}

void QZVUIEscapeModeGuide::NextStep() {
    ++mCurrentStep;
    ShowStep();
}

void QZVUIEscapeModeGuide::ShowStep() {
    if (IsPastLastStep()) {
        QZVTools::Log("引导结束");
        // Must be saved before EMGuideFinish is raised. CoRoundPass reads it again on that event,
        // and would stop short of scoring if the guide still seemed needed.
        QZVEscapeModeModel::Inst().SaveNeedGuide(false);
        Close();
        QZVEvent::EMGuideFinish.Raise();
        return;
    }

    const EMGuideStep& step = CurrentStep();
    // The mask is off during a wait, so that the room is uncovered while the player acts.
    mMaskNode->SetActive(step.Type != EMGuideType::eWaitPlayerEvent);
    if (step.Type == EMGuideType::eGuideClick) {
        Hollow();
    } else if (step.Type == EMGuideType::eContent) {
        mContentLabel->SetText(std::string(step.Param));
        const float y = mContentNode->LocalPosition().y;
        // Enters from 900 to the left and stops in the middle at its own height; CoSlideOut later
        // sends it off to the right.
        Tween::Move(mContentNode, kSpeechInSeconds, {0, y, 0}).From(Vec3(-kSpeechOffScreen, y, 0));
    }
}

void QZVUIEscapeModeGuide::Hollow() {
    // The room stands where the screen leaves room for it, so the hole is cut where its keyboard icon is.
    const Ref<QZVUIEscapeMode> board = Boards().GetUI<QZVUIEscapeMode>();
    const Vec3 keypad = board ? board->KeypadPosition() : Vec3(0);
    // The same world point is needed twice: in the texture's space for the hole, and in the mask's
    // space for the hand.
    const Vec2 place(mBgTexture->Owner().WorldToLocal(keypad));
    const MaterialPtr material = Material::Load("Materials/CycleMask");
    material->SetVector("_Center", Vec4(place, 0, 0));
    material->SetFloat("_Radius", kKeypadHoleRadius);
    mBgTexture->SetMaterial(material);
    mHandNode->SetLocalPosition(mMaskNode->WorldToLocal(keypad) + kHandFromKeypad);
    mHandNode->SetActive(true);
}

void QZVUIEscapeModeGuide::RemoveHollow() {
    mBgTexture->SetMaterial(nullptr);
    mHandNode->SetActive(false);
}

void QZVUIEscapeModeGuide::OnScreenClick() {
    if (!mCanClickScreen) return;
    if (CurrentStep().Type == EMGuideType::eGuideClick) {
        RemoveHollow();
        QZVEvent::EMSendKeyBoardEvent.Raise();
        NextStep();
    } else if (CurrentStep().Type == EMGuideType::eContent) {
        StartTask(CoSlideOut());
    }
}

Task QZVUIEscapeModeGuide::CoSlideOut() {
    // Without this, a second touch during the slide would start another CoSlideOut and skip a
    // step.
    mCanClickScreen = false;
    Tween::Move(mContentNode, kSpeechOutSeconds, {kSpeechOffScreen, mContentNode->LocalPosition().y, 0});
    co_await Seconds(kSpeechOutSeconds);
    NextStep();
    mCanClickScreen = true;
}

void QZVUIEscapeModeGuide::OnWaitPlayerEvent(const std::string& param) {
    if (param == "DoorOpen") {
        // One past the last index, so ShowStep takes its ending branch.
        mCurrentStep = static_cast<int>(mStepList.size());
        ShowStep();
    } else if (IsPastLastStep()) {
        QZVTools::LogError("EscapeMode Guide error!");
    } else if (CurrentStep().Type == EMGuideType::eWaitPlayerEvent && CurrentStep().Param == param) {
        NextStep();
    }
}

}  // namespace lune
