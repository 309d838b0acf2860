/*
 * Registers the recorder's three fields with reflection, the depth layer by word.
 */
#include "ui/framework/ui_recorder.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(QZVUIRecorder) {
    ENUM_FIELD(mDepthLayerType, "Bottom Normal Top");
    FIELD(mAnchor);
    FIELD(mIsScenery);
}

}  // namespace lune
