#include "ui/screen/screen_mask.h"

#include "engine/app/application.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "services/abtest/ab_test_model.h"
#include "ui/screen/define.h"

namespace lune {

REGISTER_CLASS(QZVScreenMask) {
    FIELD(mUpMaskTexture);
    FIELD(mDownMaskTexture);
}

void QZVScreenMask::Setup(Vec3 offset) {
    mOffset = offset;
    const bool plain = QZVABTestModel::Inst().GetScreenMaskTestId() != 0;
    mLoadScreenMaskTexture = Texture::Load(plain ? "Textures/BlackBg2" : "Textures/ScreenMask");
    SetActive(true);
}

void QZVScreenMask::SetActive(bool active) {
    mUpMaskTexture->SetActive(active);
    mDownMaskTexture->SetActive(active);
}

Rect QZVScreenMask::GetAdaptionRect() {
    const float height = static_cast<float>(Screen::Width()) / QZVDefine::MIN_ASPECT / Screen::Height();
    return Rect::Around({0.5f, 0.5f}, {1, height});
}

void QZVScreenMask::OnFixedUpdate() {
    if (!mAttachCamera) mAttachCamera = Owner().Get<Camera>();
    if (mAttachCamera && IsLoadFinished()) SetupMaskTexture();
}

void QZVScreenMask::SetupMaskTexture() {
    const Vec2 size = Screen::Size();
    if (std::exchange(mScreenSize, size) == size) return;
    mAttachCamera->SetOrthographicSize(size.y / size.x * QZVDefine::MIN_ASPECT);
    SetupUpTexture();
    SetupDownTexture();
}

void QZVScreenMask::SetupUpTexture() {
    BuildBand(*mUpMaskTexture, GetAdaptionRect().max.y, mOffset);
}

void QZVScreenMask::SetupDownTexture() {
    BuildBand(*mDownMaskTexture, GetAdaptionRect().min.y, -mOffset);
}

void QZVScreenMask::BuildBand(Node& band, float innerEdge, Vec3 outwards) {
    band.SetPosition(Vec3(0));
    const auto onEdge = [&](float x) {
        return Vec2(band.WorldToLocal(mAttachCamera->ScreenToWorld(Vec2(x, innerEdge) * mScreenSize)));
    };
    // The offset was measured through the interface's camera, and this one sees more of the world.
    const Vec2 height = Vec2(outwards) * mAttachCamera->OrthographicSize();

    const Ref<MeshRenderer> mesh = band.Get<MeshRenderer>();
    mesh->SetMesh(
        {{onEdge(0), {0, 0}}, {onEdge(0) + height, {0, 1}}, {onEdge(1) + height, {1, 1}}, {onEdge(1), {1, 0}}},
        {0, 1, 2, 0, 2, 3});
    mesh->GetMaterial()->SetMainTexture(mLoadScreenMaskTexture);
}

}  // namespace lune
