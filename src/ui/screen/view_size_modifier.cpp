/*
 * Chooses at creation how the interface fits the screen, and on a tall screen hands the height of
 * the bands to the screen mask.
 */
#include "ui/screen/view_size_modifier.h"

#include "engine/app/application.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_root.h"
#include "ui/screen/define.h"
#include "ui/screen/screen_mask.h"

namespace lune {

REGISTER_CLASS(QZVViewSizeModifier) {
    FIELD(mUIRoot);
    FIELD(mCamera);
}

void QZVViewSizeModifier::OnCreate() {
    if (!mUIRoot) mUIRoot = Owner().Get<UIRoot>();
    if (!mCamera) mCamera = Scene::Find("UICamera")->Get<Camera>();

    // 1080 by 2400 gives 0.45 and is tall; 1080 by 1920 gives 0.5625 and is not.
    const bool isTall = static_cast<float>(Screen::Width()) / Screen::Height() < QZVDefine::MIN_ASPECT;
    mUIRoot->SetFit(isTall, true);
    if (!isTall) return;

    constexpr float kThinnestBand = 2;
    const float band = std::floor(mCamera->OrthographicSize() * mUIRoot->ActiveHeight() * 0.5f) -
                       static_cast<float>(mUIRoot->ManualHeight()) * 0.5f;
    // A band of 2 units or less is dropped to zero. The mask expects the height in world space.
    const Vec3 offset = Owner().LocalToWorld({0, band > kThinnestBand ? band : 0, 0});
    Scene::Find("ScreenMask")->Get<QZVScreenMask>()->Setup(offset);
}

}  // namespace lune
