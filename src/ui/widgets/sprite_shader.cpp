/*
 * Turns a sprite grey by putting a second material in front of its own; the panel is refreshed
 * when that material comes or goes.
 */
#include "ui/widgets/sprite_shader.h"

#include "engine/reflect/class_info.h"
#include "engine/widgets/panel.h"

namespace lune {

REGISTER_CLASS(QZVSpriteShader) {}

void QZVSpriteShader::SetGray() {
    if (mGrayMaterial) return;
    // Read while no grey material is set, so this is the sprite's own, whose texture the grey one
    // takes over.
    const MaterialPtr current = material();
    mGrayMaterial = std::make_shared<Material>(FindShader("Unlit/Transparent ColoredGray"),
                                               current ? current->MainTexture() : nullptr);
    RefreshPanel(Owner());
}

void QZVSpriteShader::SetNormal() {
    // The exchange tells whether the sprite was grey, so a second call refreshes nothing.
    if (std::exchange(mGrayMaterial, nullptr)) RefreshPanel(Owner());
}

void QZVSpriteShader::RefreshPanel(const Node& go) {
    if (!mSpritePanel) mSpritePanel = Panel::Of(go);
    if (!mSpritePanel) return;
    mSpritePanel->SetEnabled(false);
    mSpritePanel->SetEnabled(true);
}

}  // namespace lune
