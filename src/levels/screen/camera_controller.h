#pragma once

#include "core/mono.h"

namespace lune {

class Camera;
class UIRoot;

/// Pulls the UI camera back at a level's end, to show the whole backdrop.
class QZVCameraController : public QZVMono {
    REFLECTED(QZVCameraController, QZVMono);

public:
    /// The camera size at which a backdrop just fills the screen.
    static float SizeToShow(const UIRoot& root, Vec2 bgSize);

    /// Zooms out as far as a backdrop of this size still fills the screen, keeping the bottom edge in place.
    void LevelCameraAni(float bgSize_x, float bgSize_y);
    void MoveCamera(Vec3 from, Vec3 to, float duration);
    void ReverseCameraAni(bool isImmediately);

protected:
    void OnCreate() override;

private:
    Ref<Camera> mCamera;
    Ref<UIRoot> mUIRoot;
};

}  // namespace lune
