#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace lune::play {

class Session;

// What a finger does, for the commands to share. Points are pixels of the logical screen.

/// A point at which a touch would reach the node now; empty when it is hidden, covered or takes no touches.
std::optional<Vec2> TouchPoint(const Node& node);
/// A close button in or below the node that a touch would reach now, or empty.
Ref<Node> FindCloseButton(Node& node);
/// Gives the node a moment to come within reach, as it may be popping in. Fails, saying why, when it does not.
Vec2 AwaitTouchPoint(Session& session, const std::string& path);

/// Presses and releases, and runs on until the click has been handled.
void TapAt(Session& session, Vec2 point);
/// Moves the pointer in a straight line, one step a frame.
void Glide(Session& session, Vec2 from, Vec2 to, float seconds);

}  // namespace lune::play
