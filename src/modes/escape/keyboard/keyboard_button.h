#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

class Keyboard;
class Label;

/// One letter key. It swells while it is pressed and types when it is let go.
class KeyboardButton : public QZVMono {
    REFLECTED(KeyboardButton, QZVMono);

public:
    void Init(const Ref<Keyboard>& keyboardCtrl, const std::string& content);
    const std::string& Letter() const;
    /// Takes the key away until the next riddle.
    void Boom();

private:
    void EnableTouch();
    void DisableTouch();
    void OnBtnPress(const Ref<Node>& go, bool isPressed);
    void OnBtnClick();

    Ref<Label> mLabel;
    Ref<Node> mDisableNode;
    Ref<Keyboard> mKeyBoardCtrl;
};

}  // namespace lune
