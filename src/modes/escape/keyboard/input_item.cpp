/*
 * Keeps a slot's letter in its label, which is both what the player sees and what GetInput
 * returns. A typed letter is opaque and a hint is half transparent; Reset goes back to the hint,
 * or to nothing if there is none. The animations move the node away from the recorded rest
 * position and put it back there, so RecordRestPosition has to run once the layout has placed the
 * slot.
 */
#include "modes/escape/keyboard/input_item.h"

#include "engine/tween/tween.h"
#include "engine/widgets/label.h"

namespace lune {

REGISTER_CLASS(InputItem) {
    FIELD(mLabel);
    FIELD(mInputLine);
}

void InputItem::Reset() {
    Rest();
    HideInputLine();
    ShowHintLetter();
}

void InputItem::SetHint(const std::string& letter) {
    mHintLetter = letter;
    ShowHintLetter();
}

void InputItem::ShowHintLetter() {
    mLabel->SetText(mHintLetter);
    mLabel->SetAlpha(0.5f);
}

// An untyped slot returns its faint hint letter here, so this alone does not tell whether the
// player typed.
const std::string& InputItem::GetInput() const {
    return mLabel->Text();
}

void InputItem::SetInput(const std::string& letter) {
    mLabel->SetText(letter);
    mLabel->SetAlpha(1);
    HideInputLine();
    StopTask("CoPlayInputAnimation");
    StartTask("CoPlayInputAnimation", CoPlayInputAnimation());
}

void InputItem::BlinkInputLine() {
    mInputLine->SetActive(true);
    Tween::Fade(mInputLine, 1, 1).From(0).PingPong();
}

void InputItem::Wrong(Vec3 offset, float scale) {
    // A typing animation still under way would call Rest in the middle of the shake.
    StopAllTasks();
    StartTask(CoPlayWrongAnimation(offset, scale));
}

void InputItem::Right() {
    StopAllTasks();
    StartTask("CoPlayRightAnimation", CoPlayRightAnimation());
}

void InputItem::Wobble(float seconds, Vec3 offset, float scale) {
    // Starts from the rest pose, so that interrupted wobbles do not add up to a drift.
    Rest();
    Tween::Move(GetNode(), seconds, mOriginalPosition + offset).PingPong();
    Tween::Scale(GetNode(), seconds, mOriginalScale * scale).PingPong();
}

void InputItem::Rest() {
    Tween::StopAll(GetNode());
    Owner().SetLocalPosition(mOriginalPosition);
    Owner().SetLocalScale(mOriginalScale);
}

Task InputItem::CoPlayInputAnimation() {
    Wobble(0.05f, {1, -7, 0}, 0.95f);
    // Two legs of 0.05 s: once out and once back, before the endless ping-pong is stopped.
    co_await Seconds(0.1f);
    Rest();
}

Task InputItem::CoPlayWrongAnimation(Vec3 offset, float scale) {
    Wobble(0.15f, offset, scale);
    co_await Seconds(0.3f);
    // The letter goes only after the shake, 0.3 s in; Keyboard::CoAnswerWrong waits longer than
    // that.
    Reset();
}

Task InputItem::CoPlayRightAnimation() {
    Wobble(0.12f, Vec3(0), 1.1f);
    co_await Seconds(0.3f);
    Rest();
}

}  // namespace lune
