#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lune {

/// Scales its node so that the nodes below it are measured in UI units: the active height of the interface then just
/// fills a camera of size 1.
class UIRoot : public Component {
    REFLECTED(UIRoot, Component);

public:
    static constexpr int kDesignHeight = 1364;
    static constexpr int kDesignWidth = 716;

    /// The size of the screen in UI units, for the root above a node; without one, as if it fitted the height.
    static Vec2 ScreenSizeAt(const Node& node);

    /// The height of the design.
    int ManualHeight() const { return mManualHeight; }

    /// Which sides of the design size must fit the screen. Rescales at once, and moves the anchors below.
    void SetFit(bool fitWidth, bool fitHeight);

    /// The height of the screen in UI units.
    int ActiveHeight() const;
    /// How many UI units one pixel of the logical screen covers.
    float PixelSizeAdjustment() const;

protected:
    void OnCreate() override;

private:
    void Rescale();

    int mManualWidth = kDesignWidth;
    int mManualHeight = kDesignHeight;
    bool mFitWidth = false;
    bool mFitHeight = true;
};

}  // namespace lune
