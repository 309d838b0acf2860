/*
 * Ties a button's ability to be pressed to its collider and the shader of its face, and lets
 * templates name a click sound directly on the button.
 */
#include "engine/widgets/controls/button.h"

#include "engine/collision/box_collider.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/sprite.h"

namespace lune {

REGISTER_CLASS(Button) {
    type.Field("face", &Self::mFace).Field("interactive", &Self::mInteractive);
    type.Shorthand<std::string>("sound", [](Self& self, std::string clipPath) {
        self.Owner().GetOrAdd<ClickSound>()->SetClip(std::move(clipPath));
    });
}

void Button::OnCreate() {
    PressAnimation::OnCreate();
    // Only the off state is applied. An interactive button keeps the collider and shader it was
    // created with.
    if (!mInteractive) SetInteractive(false);
}

Ref<Sprite> Button::Face() const {
    return mFace ? mFace : Owner().GetInChildren<Sprite>();
}

// The button must have a face.
const std::string& Button::NormalSprite() const {
    return Face()->SpriteName();
}

void Button::SetNormalSprite(std::string name) {
    Face()->SetSpriteName(std::move(name));
}

void Button::SetInteractive(bool interactive) {
    mInteractive = interactive;
    // Without an enabled collider the button takes no touches. One is added if the node has none,
    // even when switching off.
    Owner().GetOrAdd<BoxCollider>()->SetEnabled(interactive);
    if (const auto face = Face()) face->SetShader(interactive ? Shader::Plain : Shader::Gray);
}

}  // namespace lune
