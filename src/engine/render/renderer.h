#pragma once

#include "engine/render/material.h"
#include "engine/render/visual.h"

namespace lune {

/// The base of what draws without being a widget: skeletons, particles, lines, meshes.
///
/// It takes the tree's alpha and its panel's clip, and is drawn among that panel's widgets, by depth and tree order,
/// until its material is given a render queue. From then on that queue alone decides when it is drawn.
class Renderer : public Visual {
    REFLECTED(Renderer, Visual);

public:
    /// Never null, and this renderer's alone.
    const MaterialPtr& GetMaterial() const { return mMaterial; }

    std::optional<int> RenderQueue() const { return mMaterial->RenderQueue(); }
    void SetRenderQueue(std::optional<int> queue) { mMaterial->SetRenderQueue(queue); }

    /// True for the renderers of a canvas, such as a line, which are queued apart from the others.
    virtual bool IsCanvasRenderer() const { return false; }

protected:
    Renderer() : Visual(Kind::Renderer) {}

private:
    MaterialPtr mMaterial = std::make_shared<Material>();
};

}  // namespace lune
