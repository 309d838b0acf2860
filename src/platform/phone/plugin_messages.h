#pragma once

#include <string>

namespace lune {

class Node;

/// Names the scene object that the plug-in answers to. The bridge calls this once, with its own node.
void SetMessageReceiver(Node& receiver);

/// Between this frame and the next, calls the registered method `method` on the receiver's component that has one,
/// with `text` as its argument. A method that nobody has is an error in the log.
void PostPluginMessage(std::string method, std::string text);

}  // namespace lune
