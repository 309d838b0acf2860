#pragma once

#include "engine/reflect/event.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;
class Skeleton;

/// A quick bump takes 0.6 s and a slow one 0.9 s.
enum class BumpPace { Quick, Slow };

/// Draws the eye to a number that changes: the light flashes, and the label swells, fades away and bounces back.
/// `rewrite` runs while the label is invisible. Either node may be absent.
Task PlayCounterBump(Ref<Node> label, Ref<Skeleton> light, BumpPace pace, Callback rewrite);

}  // namespace lune
