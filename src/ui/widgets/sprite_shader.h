#pragma once

#include "engine/widgets/sprite.h"

namespace lune {

/// A sprite that can be drawn without its colours.
class QZVSpriteShader : public Sprite {
    REFLECTED(QZVSpriteShader, Sprite);

public:
    MaterialPtr material() const { return mGrayMaterial ? mGrayMaterial : Sprite::GetMaterial(); }
    MaterialPtr GetMaterial() const override { return material(); }

    void SetGray();
    void SetNormal();
    /// Has the panel above `go` gather its widgets anew.
    void RefreshPanel(const Node& go);

private:
    Ref<Panel> mSpritePanel;
    MaterialPtr mGrayMaterial;
};

}  // namespace lune
