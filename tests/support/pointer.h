#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace lune {

inline Vec2 ScreenPointOf(const Ref<Node>& node) {
    return Camera::Main()->WorldToScreen(Vec2(node->Position()));
}

/// Presses and releases on a node, and runs the frames that deliver both.
inline void Tap(const Ref<Node>& node) {
    Input::PressPointer(ScreenPointOf(node));
    Input::ReleasePointer(ScreenPointOf(node));
    RunFrames(2);
}

/// Drags from a node by `pixels` and lets go: at once, or after the finger has rested for a while.
inline void DragFrom(const Ref<Node>& node, Vec2 pixels, float restSeconds = 0) {
    constexpr int kSteps = 10;
    const Vec2 start = ScreenPointOf(node);
    Input::PressPointer(start);
    RunFrames();
    for (int step = 1; step <= kSteps; ++step) {
        Input::MovePointer(start + pixels * static_cast<float>(step) / static_cast<float>(kSteps));
        RunFrames();
    }
    RunSeconds(restSeconds);
    Input::ReleasePointer(start + pixels);
    RunFrames();
}

}  // namespace lune
