/*
 * Draws a line through world points as a mesh in the node's space. The mesh is built anew on each
 * draw, as its shape depends on both the node's transform and the camera.
 */
#include "engine/animation/polyline.h"

#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/render/field_codecs.h"

namespace lune {

REGISTER_CLASS(Polyline) {
    type.Field("points", &Self::mPoints).Field("width", &Self::mWidth).Field("texture", &Self::mTexture);
}

void Polyline::Draw(Painter& painter) {
    const Camera* camera = Camera::Main();
    if (!camera || mPoints.size() < 2) return;
    const Affine toLocal = Owner().ToWorld().Inverse();
    mLocalPoints.clear();
    for (const Vec3& point : mPoints) mLocalPoints.push_back(toLocal.Apply(Vec2(point)));

    // Taking the difference drops the camera's position and leaves the width alone, which toLocal
    // then frees from the node's scale.
    const Vec2 across(camera->ScreenToWorld({mWidth, 0}) - camera->ScreenToWorld({0, 0}));
    const float width = glm::length(toLocal.ApplyToVector(across));
    // A texture of 64 by 32 repeats every two widths and so keeps its proportions.
    const float shape = mTexture ? mTexture->Size().x / mTexture->Size().y : 1;
    mMesh.Build(mLocalPoints, width, width * shape, Color());
    painter.Use(mTexture.get(), GetMaterial().get());
    painter.DrawMesh(mMesh.Vertices(), mMesh.Indices());
}

}  // namespace lune
