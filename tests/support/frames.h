/*
 * Steps frames of a fixed 1/60 second; seconds are rounded to whole frames, so 0.02 runs one.
 */
#pragma once

#include <cmath>

#include "engine/app/frame.h"

namespace lune {

inline constexpr int kFramesPerSecond = 60;

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Frame::Step(1.0f / kFramesPerSecond);
}

inline void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

}  // namespace lune
