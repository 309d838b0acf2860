#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lune {

/// An orthographic view, centred on its node: move the node to pan, change the size to zoom.
///
/// The main camera shows the whole scene, except that any other camera shows the nodes below its own.
class Camera : public Component {
    REFLECTED(Camera, Component);

public:
    /// The enabled camera of the lowest depth; null when there is none.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return mSize; }
    void SetOrthographicSize(float size) { mSize = size; }

    /// What a camera of higher depth shows is drawn over all that this one shows.
    int Depth() const { return mDepth; }
    /// What the main camera shows where nothing is drawn.
    const Color& Background() const { return mBackground; }

    /// Screen points are in pixels of the logical screen, from its bottom left corner.
    Vec3 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// Maps the world onto a picture of the screen that has the given size in pixels.
    Affine WorldToPixels(Vec2 pictureSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float mSize = 1;
    int mDepth = 0;
    Color mBackground{0, 0, 0, 1};
};

}  // namespace lune
