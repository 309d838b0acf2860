#pragma once

#include <string>

#include "engine/widgets/panel.h"
#include "ui/framework/ui_manager.h"

namespace lune {

/// Has the board manager take a bare T for the open board of that name. For tests that step no frames.
template <class T = QZVUI>
Ref<T> StandInBoard(const std::string& name, int depth = 0) {
    const Ref<Node> node = Node::Create(name);
    node->Add<Panel>()->SetDepth(depth);
    const auto state = Boards().AsyncLoadUI(name, false);
    state->mUI = node->Add<T>();
    state->mIsLoading = false;
    return node->Get<T>();
}

}  // namespace lune
