#pragma once

namespace lune {

/// The volumes of music and sound that are switched on, as both are on a new install.
struct QZVVolumeDef {
    static constexpr float DEFUALT_BGM_VOLUME = 0.6f;
    static constexpr float DEFUALT_SOUND_VOLUME = 0.6f;
};

}  // namespace lune
