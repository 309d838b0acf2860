#pragma once

#include "engine/scene/component.h"

namespace lune {

/// Moves and scales its node with the main camera, so that what is below it shows as it would at the parent's origin
/// to a camera of size 1 at the centre of the world.
class CameraFollower : public Component {
    REFLECTED(CameraFollower, Component);

public:
    /// Catches up at once, instead of at the end of the frame.
    void Follow();

protected:
    void OnLateUpdate() override { Follow(); }
};

}  // namespace lune
