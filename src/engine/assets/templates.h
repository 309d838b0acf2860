#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace lune {

class Node;

/// Node trees described in XML (see docs/templates.md). A template is never active: use Node::Instantiate on it.
class Templates {
public:
    /// The template at a path like "Prefabs/UI/Quit", read on first use; empty when there is no such file.
    /// A broken one is a packaging fault: besides being an error, it fails the application.
    static Ref<Node> Load(const std::string& path);

    /// Builds a template from text. A fault is an error that names `file` and the line.
    static Ref<Node> Parse(std::string_view xml, const std::string& file = "template");
};

}  // namespace lune
