/*
 * Keeps the enabled cameras in one shared list, which OnEnable and OnDisable maintain and Main
 * searches, and derives both point conversions from WorldToPixels, so that one undoes the other.
 */
#include "engine/render/camera.h"

#include "engine/app/application.h"
#include "engine/base/singleton.h"
#include "engine/reflect/class_info.h"

namespace lune {
namespace {

/// Keeps the view finite while a zoom passes through zero.
constexpr float kMinSize = 1e-4f;

std::vector<Camera*>& EnabledCameras() {
    return Immortal<std::vector<Camera*>>();
}

}  // namespace

REGISTER_CLASS(Camera) {
    type.Field("size", &Self::mSize);
    type.Field("depth", &Self::mDepth);
    type.Field("background", &Self::mBackground);
}

Camera* Camera::Main() {
    // Of several cameras with the same lowest depth, the one enabled first wins.
    const auto lowest = std::ranges::min_element(EnabledCameras(), {}, &Camera::mDepth);
    return lowest != EnabledCameras().end() ? *lowest : nullptr;
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    return {WorldToPixels(Screen::Size()).Inverse().Apply(point), 0};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToPixels(Screen::Size()).Apply(point);
}

Affine Camera::WorldToPixels(Vec2 pictureSize) const {
    const Vec2 screen = Screen::Size();
    const Vec2 halfView = Vec2(screen.x / screen.y, 1) * std::max(mSize, kMinSize);
    // With an 800 by 600 screen and size 5, half the view is 6.67 by 5 units, so a picture of 1600
    // by 1200 gets 800 / 6.67 = 120 pixels per unit both ways.
    const Vec2 scale = pictureSize / 2.0f / halfView;
    return {{scale.x, 0}, {0, scale.y}, pictureSize / 2.0f - Vec2(Owner().Position()) * scale};
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

}  // namespace lune
