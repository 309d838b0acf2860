#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lune {

class Camera;

/// Covers what a very tall screen shows above and below the design area with two textured bands.
class QZVScreenMask : public Component {
    REFLECTED(QZVScreenMask, Component);

public:
    /// `offset` is the height of a band.
    void Setup(Vec3 offset);
    void SetActive(bool active);
    bool IsLoadFinished() const { return mLoadScreenMaskTexture != nullptr; }
    /// The design area, where the screen is 1 wide and 1 high.
    static Rect GetAdaptionRect();

    /// Rebuilds the bands if the screen's size has changed.
    void SetupMaskTexture();
    void SetupUpTexture();
    void SetupDownTexture();

protected:
    void OnStart() override { OnFixedUpdate(); }
    void OnFixedUpdate() override;

private:
    void BuildBand(Node& band, float innerEdge, Vec3 outwards);

    Ref<Node> mUpMaskTexture;
    Ref<Node> mDownMaskTexture;
    Ref<Camera> mAttachCamera;
    Vec2 mScreenSize{0, 0};
    TexturePtr mLoadScreenMaskTexture;
    Vec3 mOffset{0};
};

}  // namespace lune
