#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lune {

/// Marks a widget that dims the screen under a pop-up, so that the screen's bands, which a camera of their own draws
/// over the interface, are dimmed with it.
class QZVScreenShade : public Component {
    REFLECTED(QZVScreenShade, Component);

public:
    /// The shades that are showing, in the order they began to.
    static std::span<QZVScreenShade* const> Showing();

    /// Its widget's colour, with the alpha with which the tree draws it.
    Color Shade() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lune
