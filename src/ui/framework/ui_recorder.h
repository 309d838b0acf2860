#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/framework/depth_layer_type.h"

namespace lune {

/// Lies on the root of every board template, and tells the manager where the board belongs.
class QZVUIRecorder : public Component {
    REFLECTED(QZVUIRecorder, Component);

public:
    QZVUIDepthLayerType mDepthLayerType = QZVUIDepthLayerType::eUIDepthLayer_Normal;
    std::string mAnchor = "Center";
    /// Set for the boards that the camera pulls back from. Any other keeps its size and place on the screen.
    bool mIsScenery = false;
};

}  // namespace lune
