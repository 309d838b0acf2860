#pragma once

#include "engine/base/math.h"

namespace lune {

/// The colours that code, rather than a template, chooses.
class QZVColorDef {
public:
    QZVColorDef() = delete;

    // Labels.
    static constexpr Color ColorGreen1{0.235f, 0.419f, 0.164f, 1};
    static constexpr Color ColorBrown1{0.278f, 0.117f, 0, 1};
    static constexpr Color ColorBrown2{0.678f, 0.572f, 0.482f, 1};
    static constexpr Color ColorYellow3{0.745f, 0.533f, 0.133f, 1};
    static constexpr Color ColorOrange1{0.745f, 0.376f, 0.133f, 1};
    static constexpr Color ColorOrange2{0.745f, 0.321f, 0.133f, 1};

    // The traced line: once the word is judged, and before that for each letter skin.
    static constexpr Color ColorRight{0.6862745f, 0.88235295f, 0.09803922f, 0.75f};
    static constexpr Color ColorWrong{0.92941177f, 0.078431375f, 0.003921569f, 0.75f};
    static constexpr Color ColorExtra{0.023529412f, 0.75686276f, 0.8509804f, 0.75f};
    static constexpr Color ColorRepeat{0.8039216f, 0, 0.54901963f, 0.75f};
    static constexpr Color ColorNormal1{0.9372549f, 0.4392157f, 0, 0.75f};
    static constexpr Color ColorNormal2{0.662f, 0.819f, 0.419f, 0.75f};
    static constexpr Color ColorNormal3{1, 0.792f, 0.231f, 0.75f};

    // The bubble that previews the word.
    static constexpr Color ColorBgRight{0.5764706f, 0.7764706f, 0.015686275f, 1};
    static constexpr Color ColorBgWrong{0.81960785f, 0.1882353f, 0.12941177f, 1};
    static constexpr Color ColorBgExtra{0.02745098f, 0.73333335f, 0.8235294f, 1};
    static constexpr Color ColorBgRepeat{0.69411767f, 0.0627451f, 0.5058824f, 1};
    static constexpr Color ColorBgNormal1{0.9137255f, 0.4509804f, 0.03529412f, 1};
};

}  // namespace lune
