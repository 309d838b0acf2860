#pragma once

namespace lune {

/// Switches the interface's input off, and back to how it was when this was made.
class QZVCameraInput {
public:
    QZVCameraInput();

    void EnableInput(bool isEnable);
    bool IsEnable() const { return mInputEnable; }

private:
    bool mUseMouse;
    bool mUseKeyboard;
    bool mUseTouch;
    bool mUseController;
    bool mInputEnable = true;
};

}  // namespace lune
