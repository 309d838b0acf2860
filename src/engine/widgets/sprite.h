#pragma once

#include <optional>
#include <string>

#include "engine/render/atlas.h"
#include "engine/widgets/sprite_shapes.h"
#include "engine/widgets/widget.h"

namespace lune {

/// Shows a picture of an atlas, by name. It is as large as the picture until given a size, and is nine-sliced when
/// the picture has a border.
class Sprite : public Widget {
    REFLECTED(Sprite, Widget);

public:
    const std::string& SpriteName() const { return mSpriteName; }
    /// An empty name draws nothing. So does an unknown one, which is also logged as an error, once.
    void SetSpriteName(std::string name);

    /// The only atlas to look in; empty for all of them.
    const std::string& AtlasName() const { return mAtlasName; }
    void SetAtlasName(std::string name);
    /// The picture; null when there is none.
    const SpriteFrame* Frame() const;

    /// Takes the size that the present picture has, and keeps it.
    void SizeToPicture();

    /// The part of the picture that is shown, from 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    void SetFlip(Flip flip) { mFlip = flip; }

    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    Vec2 ContentSize() const override;
    bool KeepsShape() const override;

private:
    std::string mSpriteName;
    std::string mAtlasName;
    Flip mFlip = Flip::None;
    Fill mFill = Fill::LeftToRight;
    float mFillAmount = 1;
    bool mTiled = false;
    mutable std::optional<const SpriteFrame*> mFrame;
};

}  // namespace lune
