#pragma once

#include "engine/scene/component.h"

namespace lune {

class Camera;
class UIRoot;

/// Fits the interface to the screen at start: by its height, or, on a very tall screen, between two bands.
class QZVViewSizeModifier : public Component {
    REFLECTED(QZVViewSizeModifier, Component);

protected:
    void OnCreate() override;

private:
    Ref<UIRoot> mUIRoot;
    Ref<Camera> mCamera;
};

}  // namespace lune
