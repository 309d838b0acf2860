#pragma once

#include "core/mono.h"

namespace lune {

/// The keypad in a room, out of which the keyboard flies.
class KeyboardSmall : public QZVMono {
    REFLECTED(KeyboardSmall, QZVMono);

public:
    void OnKeyboardClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// The world position to which the keyboard shrinks back.
    virtual Vec3 GetHidePosition() const { return Owner().Position(); }

private:
    Ref<Node> mLightNode;
};

/// A keypad that stands in the way, and slides aside once the password is right.
class KeyboardSmall2 : public KeyboardSmall {
    REFLECTED(KeyboardSmall2, KeyboardSmall);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    Vec3 GetHidePosition() const override { return HidePositionNode->Position(); }

private:
    void OnRoundResult(bool isPass);

    Ref<Node> HidePositionNode;
};

}  // namespace lune
