#pragma once

#include "engine/scene/component.h"

namespace lune {

class Sprite;

/// Shows a share as the filled part of a sprite, by default the child "Foreground". A thumb can ride on the fill's
/// edge.
class ProgressBar : public Component {
    REFLECTED(ProgressBar, Component);

public:
    float Value() const { return mValue; }
    /// Held to 0..1; what is not a number counts as 0.
    void SetValue(float value);

    Ref<Sprite> Foreground() const;

protected:
    void OnCreate() override { SetValue(mValue); }

private:
    float mValue = 1;
    Ref<Sprite> mForeground;
    Ref<Node> mThumb;
};

}  // namespace lune
