#pragma once

#include "engine/input/input_target.h"
#include "engine/reflect/event.h"

namespace lune {

/// An on-or-off choice. Sibling toggles with the same group number above 0 exclude one another, and a click cannot
/// switch theirs off.
class Toggle : public InputTarget {
    REFLECTED(Toggle, InputTarget);

public:
    bool IsOn() const { return mOn; }
    /// The others of the group go off, and are told so, first.
    void SetOn(bool on);

    /// Raised with the new state, for a change only.
    Event<bool> onChange;

    void OnClick() override;

protected:
    void OnCreate() override;

private:
    void ShowState() const;

    int mGroup = 0;
    bool mOn = false;
    Ref<Node> mWhenOn;
    Ref<Node> mWhenOff;
};

}  // namespace lune
