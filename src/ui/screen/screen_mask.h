#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lune {

class Camera;

/// Covers what a very tall screen shows above and below the design area with two textured bands. Each band has two
/// children of plain colour: "Shade", which dims it as the open pop-ups dim the interface, and "Fringe", which fades
/// its edge into the design area.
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
    void OnLateUpdate() override;

private:
    /// `fringe` is the fringe's reach, in the screen's height, signed towards the design area.
    void BuildBand(Node& band, float innerEdge, Vec3 outwards, float fringe);

    Ref<Node> mUpMaskTexture;
    Ref<Node> mDownMaskTexture;
    Ref<Camera> mAttachCamera;
    Vec2 mScreenSize{0, 0};
    TexturePtr mLoadScreenMaskTexture;
    Vec3 mOffset{0};
    /// The colour of the texture's edge against the design area.
    Color mEdgeColor{0, 0, 0, 1};
};

}  // namespace lune
