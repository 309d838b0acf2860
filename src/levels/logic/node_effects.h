#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/task.h"

// Small movements that several pieces of a level share.

namespace lune {

/// Rocks the node from side to side. It ends where it began, also when the task is stopped.
Task ShakeSideways(Ref<Node> node, float reach = 10, float legSeconds = 0.14f, float seconds = 0.35f);
/// Fades a frame in, holds it and fades it out.
Task BlinkOnce(Ref<Node> frame);
/// Sends a copy of a particle effect from one place in the world to another. The copy removes itself.
Ref<Node> FlyParticles(const Ref<Node>& effect, const Ref<Node>& parent, Vec3 from, Vec3 to, float seconds);

}  // namespace lune
