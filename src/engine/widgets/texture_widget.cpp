/*
 * Draws a whole texture with the shape code that sprites use, by wrapping it in a frame whose
 * border is left at its default.
 */
#include "engine/widgets/texture_widget.h"

#include "engine/reflect/class_info.h"
#include "engine/render/field_codecs.h"
#include "engine/render/painter.h"

namespace lune {

REGISTER_CLASS(TextureWidget) {
    type.Field("texture", &Self::mTexture);
    type.Field("solid", &Self::mSolid);
    type.Enum("flip", &Self::mFlip, kFlipNames);
    type.Field("tiled", &Self::mTiled);
}

void TextureWidget::LoadTexture(const std::string& path) {
    mTexture = FieldCodec<TexturePtr>::Parse(path, Owner());
}

void TextureWidget::SizeToPicture() {
    if (mTexture) SetSize(mTexture->Size());
}

void TextureWidget::Draw(Painter& painter) {
    // Also called without a texture, so that a solid rectangle does not depend on what was set
    // before it.
    painter.Use(mTexture.get(), GetMaterial().get());
    if (mTexture) {
        DrawSpriteShape(painter, {mTexture, kWholeTexture, mTexture->Size()}, PictureRect(),
                        {.flip = mFlip, .tiled = mTiled});
    } else if (mSolid) {
        painter.DrawRect(LocalRect(), kWholeTexture, Color{});
    }
}

Vec2 TextureWidget::ContentSize() const {
    // Without a texture, open sides come out as 0, so a solid rectangle needs a given size.
    return mTexture ? mTexture->Size() : Vec2(0);
}

}  // namespace lune
