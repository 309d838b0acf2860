/*
 * Zooms and raises the UI camera to show a backdrop, then brings it back to its resting state of
 * size 1 at the local origin. SizeToShow picks the size, LevelCameraAni tweens towards it, and
 * ReverseCameraAni undoes both the zoom and the rise, at once or over the same half second.
 * OnCreate must have found the camera and the UIRoot node first.
 */
#include "levels/screen/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/helper.h"
#include "core/tools.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/widgets/camera_follower.h"
#include "engine/widgets/ui_root.h"

namespace lune {
namespace {

constexpr float kZoomSeconds = 0.5f;

}  // namespace

REGISTER_CLASS(QZVCameraController) {}

void QZVCameraController::OnCreate() {
    QZVMono::OnCreate();
    mCamera = Owner().Get<Camera>();
    mUIRoot = Scene::Find("UIRoot")->Get<UIRoot>();
    QZVTools::Assert(static_cast<bool>(mCamera), "Error, can not find camera");
}

float QZVCameraController::SizeToShow(const UIRoot& root, Vec2 bgSize) {
    // The smaller ratio wins, so neither axis shows past the backdrop. For a 1500 by 1800 backdrop
    // on a screen 1000 wide and 1500 high, the ratios are 1.5 and 1.2, and the size is 1.2.
    const float width = std::round(UIRoot::ScreenSizeAt(root.Owner()).x);
    return std::min(bgSize.x / width, bgSize.y / static_cast<float>(root.ManualHeight()));
}

void QZVCameraController::LevelCameraAni(float bgSize_x, float bgSize_y) {
    const float size = SizeToShow(*mUIRoot, {bgSize_x, bgSize_y});
    if (!QZVHelper::IsFloatEqual(mCamera->OrthographicSize(), size)) Tween::Zoom(GetNode(), kZoomSeconds, size);

    // The camera hangs below the UI root, so this rise is in UI units.
    const Vec3 raised{0, (size - 1) * static_cast<float>(mUIRoot->ManualHeight()) / 2, 0};
    // At size 1.2 and a manual height of 1500 the view grows by 300, half of it downwards, so a
    // rise of 150 holds the bottom edge still.
    if (Owner().LocalPosition() != raised) MoveCamera(Vec3(0), raised, kZoomSeconds);
}

void QZVCameraController::MoveCamera(Vec3 from, Vec3 to, float duration) {
    // With no duration the node jumps to the target and `from` is ignored.
    if (duration == 0) {
        Owner().SetLocalPosition(to);
    } else {
        Tween::Move(GetNode(), duration, to).From(from);
    }
}

void QZVCameraController::ReverseCameraAni(bool isImmediately) {
    // A pull-back still under way would otherwise go on changing the size and position after the
    // reset.
    Tween::StopAll(GetNode());
    if (isImmediately) {
        mCamera->SetOrthographicSize(1);
        Owner().SetLocalPosition(Vec3(0));
        // Boards that open in this very frame measure themselves in the world.
        for (const auto& follower : mUIRoot->Owner().GetAllInChildren<CameraFollower>()) follower->Follow();
        return;
    }
    if (!QZVHelper::IsFloatEqual(mCamera->OrthographicSize(), 1)) Tween::Zoom(GetNode(), kZoomSeconds, 1);
    if (Owner().LocalPosition() != Vec3(0)) MoveCamera(Owner().LocalPosition(), Vec3(0), kZoomSeconds);
}

}  // namespace lune
