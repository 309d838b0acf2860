/*
 * Keeps a node placed and scaled by the main camera, checking at each late update and writing only
 * what has changed.
 */
#include "engine/widgets/camera_follower.h"

#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lune {

REGISTER_CLASS(CameraFollower) {}

void CameraFollower::Follow() {
    const Camera* camera = Camera::Main();
    const Node* parent = Owner().ParentNode();
    if (!camera || !parent) return;

    const float size = camera->OrthographicSize();
    // With the camera at x = 10, size 3 and the parent at x = 2, the node goes to world x = 10 + 2
    // * 3 = 16.
    const Vec3 place = parent->WorldToLocal(camera->Owner().Position() + parent->Position() * size);
    if (Owner().LocalPosition() != place) Owner().SetLocalPosition(place);
    if (Owner().LocalScale() != Vec3(size)) Owner().SetLocalScale(size);
}

}  // namespace lune
