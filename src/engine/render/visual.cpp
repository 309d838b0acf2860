/*
 * Registers the depth, colour and alpha of visuals for reflection, and multiplies alphas up the
 * tree.
 */
#include "engine/render/visual.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(Visual) {
    type.Field("depth", &Self::mDepth);
    type.Field("color", &Self::mColor);
    type.Shorthand<float>("alpha", &Self::SetAlpha);
}

float Visual::TreeAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* step = &node; step; step = step->ParentNode()) {
        for (const auto& component : step->ComponentView()) {
            // Disabled visuals count too. An alpha of 0.5 here and 0.5 on the parent give 0.25.
            if (component->Class().IsA(StaticClass())) alpha *= static_cast<const Visual&>(*component).Alpha();
        }
    }
    return alpha;
}

void Visual::SetAlpha(float alpha) {
    mColor.a = Clamp01(alpha);
}

}  // namespace lune
