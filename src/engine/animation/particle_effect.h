#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/math.h"
#include "engine/render/atlas.h"

namespace lune {

class DataElement;

/// One source of particles. docs/animation.md explains the settings.
struct Emitter {
    /// The values that a particle may draw for one setting.
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::vector<SpriteFrame> sprites;
    std::vector<Color> colors;
    bool additive = false;

    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;

    Vec2 position{0, 0};
    Vec2 area{0, 0};
    Range radius;
    Range direction;
    Range speed;
    Vec2 gravity{0, 0};
    float drag = 0;

    Range life;
    Range size;
    Range angle;
    Range spin;
    bool align = false;
    bool trail = false;
    Curve grow;
    Curve fade;
};

/// A particle file, shared by all the components that play it.
struct ParticleEffect {
    std::vector<Emitter> emitters;
    Vec2 scale{1, 1};

    static constexpr std::string_view kRootTag = "particles";
    static ParticleEffect Read(const DataElement& root);
};

}  // namespace lune
