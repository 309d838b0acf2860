#pragma once

#include <string>

#include "engine/assets/templates.h"
#include "engine/scene/node.h"

namespace lune {

/// Puts a camera and a UI root into the scene, with the given template elements under the root, and returns the root.
inline Ref<Node> StageUi(const std::string& elements) {
    const std::string scene = R"(<Node name="Stage"><Camera name="Camera"/><UIRoot name="Root">)" + elements;
    return Node::Instantiate(Templates::Parse(scene + "</UIRoot></Node>"))->Require("Root");
}

}  // namespace lune
