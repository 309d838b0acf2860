/*
 * Registers Renderer for reflection, with its drawing order as "renderQueue".
 */
#include "engine/render/renderer.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(Renderer) {
    type.Property("renderQueue", &Self::RenderQueue, &Self::SetRenderQueue);
}

}  // namespace lune
