/*
 * Registers the input target class and gives each target's node a collider.
 */
#include "engine/input/input_target.h"

#include "engine/collision/box_collider.h"
#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(InputTarget) {}

void InputTarget::OnCreate() {
    Owner().GetOrAdd<BoxCollider>();
}

}  // namespace lune
