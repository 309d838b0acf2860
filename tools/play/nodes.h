#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace lune::play {

/// The node that a script names, or empty. The first name is that of a board, of one of the platform's sheets or of
/// any active scene node. After it, `Name[2]` is the second active child of that name and `**` is any run of names.
Ref<Node> FindNode(std::string_view path);
/// As FindNode, but finding nothing fails the command.
Ref<Node> RequireNode(std::string_view path);

/// The name of the topmost board, or empty. The toast does not count: it lies over everything but hinders nothing.
std::string TopBoard();

/// How a script names this active node below its parent.
std::string StepName(const Node& node);
/// How a script names this active node.
std::string ScriptPath(const Node& node);

/// Active, and neither faded out nor shrunk to nothing.
bool IsVisible(const Node& node);
/// Whether the node is made to be touched, covered or not.
bool TakesTouches(const Node& node);
/// The text of the node's label or the name of its picture, on one line.
std::optional<std::string> CaptionOf(const Node& node);

// Points of the logical screen.

Vec2 ScreenPointOf(const Node& node);
/// The box, in UI units, around all that the node and its visible children draw; its middle when it draws nothing.
Rect UiRectOf(const Node& node);
Vec2 FromUiUnits(Vec2 point);
Vec2 ToUiUnits(Vec2 screenPoint);

}  // namespace lune::play
