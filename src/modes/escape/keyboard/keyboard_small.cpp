/*
 * Opens the keyboard from the room: a click or EMSendKeyBoardEvent raises UIShowKeyBoard with the
 * position that the keyboard flies out from and back to. KeyboardSmall2 also listens for the
 * round's result, and its overrides call the base so that both subscriptions are made and undone.
 */
#include "modes/escape/keyboard/keyboard_small.h"

#include "core/event.h"
#include "engine/tween/tween.h"

namespace lune {

REGISTER_CLASS(KeyboardSmall) {
    FIELD(mLightNode);
    METHOD(OnKeyboardClick);
}

REGISTER_CLASS(KeyboardSmall2) {
    FIELD(HidePositionNode);
}

void KeyboardSmall::OnCreate() {
    QZVEvent::EMSendKeyBoardEvent.Add(this, &Self::OnKeyboardClick);
}

void KeyboardSmall::OnDestroy() {
    QZVEvent::EMSendKeyBoardEvent.Remove(this, &Self::OnKeyboardClick);
}

void KeyboardSmall::OnKeyboardClick() {
    QZVEvent::UIShowKeyBoard.Raise(GetHidePosition());
}

void KeyboardSmall2::OnCreate() {
    KeyboardSmall::OnCreate();
    QZVEvent::EscapeModeRoundResult.Add(this, &Self::OnRoundResult);
}

void KeyboardSmall2::OnDestroy() {
    KeyboardSmall::OnDestroy();
    QZVEvent::EscapeModeRoundResult.Remove(this, &Self::OnRoundResult);
}

void KeyboardSmall2::OnRoundResult(bool isPass) {
    // Slides 500 units to the right of where it stands; a wrong answer leaves it in place.
    if (isPass) Tween::Move(GetNode(), 0.6f, Owner().LocalPosition() + Vec3(500, 0, 0));
}

}  // namespace lune
