#pragma once

#include <string>

#include "engine/widgets/controls/press_animation.h"

namespace lune {

class Sprite;

/// A press animation with a face, which can be greyed out.
class Button : public PressAnimation {
    REFLECTED(Button, PressAnimation);

public:
    /// The picture of its face: the sprite that the template names, else the first on the node or below it.
    const std::string& NormalSprite() const;
    void SetNormalSprite(std::string name);

    /// Off, the face is grey and touches pass through to whatever lies beneath.
    bool IsInteractive() const { return mInteractive; }
    void SetInteractive(bool interactive);

protected:
    void OnCreate() override;

private:
    Ref<Sprite> Face() const;

    Ref<Sprite> mFace;
    bool mInteractive = true;
};

}  // namespace lune
