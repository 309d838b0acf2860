#include "core/helper.h"
#include "core/tools.h"
#include "engine/base/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace lune {
namespace {

void QueueRenderers(const Node& root, bool onCanvas, int renderQueue) {
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        if (renderer->IsCanvasRenderer() == onCanvas) renderer->SetRenderQueue(renderQueue);
    }
}

}  // namespace

void QZVHelper::SetRenderQueue(const Ref<Node>& particle, int renderQueue) {
    QueueRenderers(*particle, false, renderQueue);
}

void QZVHelper::SetCanvasRenderQueue(const Ref<Node>& particle, int renderQueue) {
    QueueRenderers(*particle, true, renderQueue);
}

TexturePtr QZVHelper::LoadImageIO(const std::string& filePath, int width, int height) {
    QZVTools::Assert(Files::Exists(filePath), "There is no picture {0}", filePath);
    return Texture::FromFile(filePath.substr(filePath.rfind('/') + 1), filePath, Vec2(width, height));
}

}  // namespace lune
