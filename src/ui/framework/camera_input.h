#pragma once

#include "engine/input/input.h"

namespace lune {

/// Switches the interface's input off, and back to how it was when this was made.
class QZVCameraInput {
public:
    void EnableInput(bool isEnable) {
        Input::SetSwitches(
            {isEnable && mUseMouse, isEnable && mUseKeyboard, isEnable && mUseTouch, isEnable && mUseController});
        mInputEnable = isEnable;
    }
    bool IsEnable() const { return mInputEnable; }

private:
    bool mUseMouse = Input::Switches().mouse;
    bool mUseKeyboard = Input::Switches().keyboard;
    bool mUseTouch = Input::Switches().touch;
    bool mUseController = Input::Switches().controller;
    bool mInputEnable = true;
};

}  // namespace lune
