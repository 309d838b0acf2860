#include "ui/screen/screen_mask.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "services/abtest/ab_test_model.h"
#include "ui/screen/define.h"
#include "ui/screen/screen_shade.h"

namespace lune {

REGISTER_CLASS(QZVScreenMask) {
    FIELD(mUpMaskTexture);
    FIELD(mDownMaskTexture);
}

namespace {

/// A band's texture, and the colour of its edge against the design area, which the fringe carries on inwards.
struct BandLook {
    const char* texture;
    Color edge;
};
constexpr BandLook kStarryBand{"Textures/ScreenMask", Color::FromBytes(0x1b, 0x17, 0x43)};
constexpr BandLook kPlainBand{"Textures/BlackBg2", Color::FromBytes(0, 0, 0)};

/// How far into the design area the fringe reaches, as a share of its height: about 20 units of the interface.
constexpr float kFringeShare = 0.015f;

/// One colour laid over another, as the interface's blending does.
Color Over(const Color& top, const Color& below) {
    const float alpha = top.a + below.a * (1 - top.a);
    if (alpha <= 0) return {0, 0, 0, 0};
    Color color = (top * top.a + below * (below.a * (1 - top.a))) * (1 / alpha);
    color.a = alpha;
    return color;
}

}  // namespace

void QZVScreenMask::Setup(Vec3 offset) {
    mOffset = offset;
    const bool plain = QZVABTestModel::Inst().GetScreenMaskTestId() != 0;
    const BandLook& look = plain ? kPlainBand : kStarryBand;
    mLoadScreenMaskTexture = Texture::Load(look.texture);
    mEdgeColor = look.edge;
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

void QZVScreenMask::OnLateUpdate() {
    if (!mUpMaskTexture->IsActive()) return;
    // The camera of the bands draws over the interface, so they take the pop-ups' dimming here.
    Color shade{0, 0, 0, 0};
    for (const QZVScreenShade* each : QZVScreenShade::Showing()) shade = Over(each->Shade(), shade);
    // The fringe lies over the design area, which the interface has dimmed already: it takes the dimmed edge colour.
    const Color fringe = Over(shade, mEdgeColor);
    for (const Ref<Node>& band : {mUpMaskTexture, mDownMaskTexture}) {
        band->Require<MeshRenderer>("Shade")->SetColor(shade);
        band->Require<MeshRenderer>("Fringe")->SetColor(fringe);
    }
}

void QZVScreenMask::SetupMaskTexture() {
    const Vec2 size = Screen::Size();
    if (std::exchange(mScreenSize, size) == size) return;
    mAttachCamera->SetOrthographicSize(size.y / size.x * QZVDefine::MIN_ASPECT);
    SetupUpTexture();
    SetupDownTexture();
}

void QZVScreenMask::SetupUpTexture() {
    const Rect area = GetAdaptionRect();
    BuildBand(*mUpMaskTexture, area.max.y, mOffset, -kFringeShare * area.Size().y);
}

void QZVScreenMask::SetupDownTexture() {
    const Rect area = GetAdaptionRect();
    BuildBand(*mDownMaskTexture, area.min.y, -mOffset, kFringeShare * area.Size().y);
}

void QZVScreenMask::BuildBand(Node& band, float innerEdge, Vec3 outwards, float fringe) {
    band.SetPosition(Vec3(0));
    const auto at = [&](float x, float y) {
        return Vec2(band.WorldToLocal(mAttachCamera->ScreenToWorld(Vec2(x, y) * mScreenSize)));
    };
    const auto onEdge = [&](float x) { return at(x, innerEdge); };
    // The offset was measured through the interface's camera, and this one sees more of the world.
    const Vec2 height = Vec2(outwards) * mAttachCamera->OrthographicSize();
    const std::vector<std::uint16_t> quad{0, 1, 2, 0, 2, 3};

    const Ref<MeshRenderer> mesh = band.Get<MeshRenderer>();
    mesh->SetMesh(
        {{onEdge(0), {0, 0}}, {onEdge(0) + height, {0, 1}}, {onEdge(1) + height, {1, 1}}, {onEdge(1), {1, 0}}}, quad);
    mesh->GetMaterial()->SetMainTexture(mLoadScreenMaskTexture);
    // Plain colour over the band.
    band.Require<MeshRenderer>("Shade")->SetMesh(mesh->Vertices(), quad);
    // The band's edge fades out over the design area, so that the two meet without a line.
    const Color clear{1, 1, 1, 0};
    band.Require<MeshRenderer>("Fringe")->SetMesh({{onEdge(0), {0, 0}},
                                                   {at(0, innerEdge + fringe), {0, 0}, clear},
                                                   {at(1, innerEdge + fringe), {0, 0}, clear},
                                                   {onEdge(1), {0, 0}}},
                                                  quad);
}

}  // namespace lune
