#pragma once

#include <string>

#include "engine/input/input_target.h"

namespace lune {

/// Plays a clip when its node is clicked or pressed, at the volume of all widget sounds (Audio::SetWidgetVolume).
class ClickSound : public InputTarget {
    REFLECTED(ClickSound, InputTarget);

public:
    enum class Trigger { Click, Press };

    /// An asset path such as "Audios/Button"; empty for silence.
    const std::string& Clip() const { return mClip; }
    void SetClip(std::string clipPath) { mClip = std::move(clipPath); }
    void SetTrigger(Trigger trigger) { mTrigger = trigger; }

    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    void PlayOn(Trigger trigger) const;

    std::string mClip;
    Trigger mTrigger = Trigger::Click;
};

}  // namespace lune
