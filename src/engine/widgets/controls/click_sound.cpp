/*
 * Both input handlers pass their own trigger to PlayOn, which plays the clip only if that trigger
 * is the chosen one.
 */
#include "engine/widgets/controls/click_sound.h"

#include "engine/audio/audio.h"
#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(ClickSound) {
    type.Field("clip", &Self::mClip).Enum("trigger", &Self::mTrigger, "Click Press");
}

void ClickSound::OnPress(bool pressed) {
    // The release arrives here too, as false, and stays silent.
    if (pressed) PlayOn(Trigger::Press);
}

void ClickSound::OnClick() {
    PlayOn(Trigger::Click);
}

void ClickSound::PlayOn(Trigger trigger) const {
    if (trigger == mTrigger && !mClip.empty()) Audio::PlayWidgetSound(mClip);
}

}  // namespace lune
