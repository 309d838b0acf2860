#pragma once

#include "core/mono.h"

namespace lune {

/// The keypad in a room, out of which the keyboard flies.
class KeyboardSmall : public QZVMono {
    REFLECTED(KeyboardSmall, QZVMono);

public:
    void OnKeyboardClick();
    /// The world position to which the keyboard shrinks back.
    virtual Vec3 GetHidePosition() const { return Owner().Position(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Node> mLightNode;
};

/// A keypad that stands in the way, and slides aside once the password is right.
class KeyboardSmall2 : public KeyboardSmall {
    REFLECTED(KeyboardSmall2, KeyboardSmall);

public:
    Vec3 GetHidePosition() const override { return HidePositionNode->Position(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRoundResult(bool isPass);

    Ref<Node> HidePositionNode;
};

}  // namespace lune
