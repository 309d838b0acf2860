/*
 * Connects a key's press events to Keyboard::SetPlayerInput, with the label's text as the letter
 * to type. Init may run again for each riddle on the same key, and Boom both unsubscribes and
 * hides it until Keyboard::InitKeyboard activates it anew.
 */
#include "modes/escape/keyboard/keyboard_button.h"

#include "engine/input/event_listener.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "modes/escape/keyboard/keyboard.h"

namespace lune {

REGISTER_CLASS(KeyboardButton) {
    FIELD(mLabel);
    FIELD(mDisableNode);
}

void KeyboardButton::Init(const Ref<Keyboard>& keyboardCtrl, const std::string& content) {
    mKeyBoardCtrl = keyboardCtrl;
    mLabel->SetText(content);
    EnableTouch();
}

const std::string& KeyboardButton::Letter() const {
    return mLabel->Text();
}

void KeyboardButton::Boom() {
    DisableTouch();
    Owner().SetActive(false);
}

void KeyboardButton::EnableTouch() {
    // Removing first keeps a repeated Init from subscribing twice, which would type the letter
    // twice.
    DisableTouch();
    EventListener::Of(GetNode()).onPress.Add(this, &Self::OnBtnPress);
}

void KeyboardButton::DisableTouch() {
    EventListener::Of(GetNode()).onPress.Remove(this, &Self::OnBtnPress);
}

void KeyboardButton::OnBtnPress(const Ref<Node>& go, bool isPressed) {
    Tween::Scale(go, 0.06f, isPressed ? 1.2f : 1.0f);
    if (!isPressed) OnBtnClick();
}

void KeyboardButton::OnBtnClick() {
    mKeyBoardCtrl->SetPlayerInput(Letter());
}

}  // namespace lune
