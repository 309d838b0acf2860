#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/widgets/sprite_shapes.h"
#include "engine/widgets/widget.h"

namespace lune {

/// Shows a whole texture, at the texture's size until given another. Without a texture it draws nothing, unless it is
/// solid: then it is a rectangle of its colour.
class TextureWidget : public Widget {
    REFLECTED(TextureWidget, Widget);

public:
    const TexturePtr& GetTexture() const { return mTexture; }
    void SetTexture(TexturePtr texture) { mTexture = std::move(texture); }
    /// Shows the baked picture at a path such as "Textures/WordLine", or none for an empty path. Raises an error when
    /// there is no such picture.
    void LoadTexture(const std::string& path);

    /// Takes the size that the present texture has, and keeps it.
    void SizeToPicture();
    void SetFlip(Flip flip) { mFlip = flip; }

    void Draw(Painter& painter) override;

protected:
    Vec2 ContentSize() const override;

private:
    TexturePtr mTexture;
    Flip mFlip = Flip::None;
    bool mTiled = false;
    bool mSolid = false;
};

}  // namespace lune
