/*
 * Keeps an on-or-off state and shows it by activating one of two optional nodes. SetOn ignores an
 * unchanged state, so a click on the chosen toggle of a group, which asks for on again, has no
 * effect.
 */
#include "engine/widgets/controls/toggle.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(Toggle) {
    type.Field("group", &Self::mGroup).Field("on", &Self::mOn);
    type.Field("whenOn", &Self::mWhenOn).Field("whenOff", &Self::mWhenOff);
    FIELD(onChange);
}

void Toggle::OnCreate() {
    InputTarget::OnCreate();
    ShowState();
}

void Toggle::OnClick() {
    SetOn(mGroup > 0 || !mOn);
}

void Toggle::SetOn(bool on) {
    if (on == mOn) return;
    if (on && mGroup > 0 && Owner().Parent()) {
        for (const Ref<Node>& sibling : Owner().Parent()->Children()) {
            const Ref<Toggle> other = sibling ? sibling->Get<Toggle>() : Ref<Toggle>();
            // This toggle is among the siblings too, but is still off here, so its own call
            // returns at once.
            if (other && other->mGroup == mGroup) other->SetOn(false);
        }
    }
    mOn = on;
    ShowState();
    onChange.Raise(on);
}

void Toggle::ShowState() const {
    if (mWhenOn) mWhenOn->SetActive(mOn);
    if (mWhenOff) mWhenOff->SetActive(!mOn);
}

}  // namespace lune
