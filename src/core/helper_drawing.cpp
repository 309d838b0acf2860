/*
 * Sets the draw order of the renderers in a node's subtree, and turns picture files into textures
 * of a requested size. Both queue setters share one walk that sorts renderers by whether they draw
 * on a canvas, so each setter leaves the other's renderers untouched.
 */
#include "core/helper.h"
#include "engine/render/picture_file.h"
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
    const Image picture = LoadPictureFile(filePath);
    TexturePtr texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each target pixel copies one source pixel, without blending. Going from 100 to 50
            // columns, x = 49 reads 49 * 100 / 50 = 98. Multiplying first matters, since x / width
            // is 0 in whole numbers; and because x stays below width, the result stays below the
            // picture's width.
            texture->SetPixel(x, y, picture.Pixel(x * picture.width / width, y * picture.height / height));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace lune
