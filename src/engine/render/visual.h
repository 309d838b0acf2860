#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lune {

class Painter;

/// What widgets, panels and renderers share: a depth, and a colour whose alpha also fades everything below the node.
class Visual : public Component {
    REFLECTED(Visual, Component);

public:
    enum class Kind { Widget, Panel, Renderer };

    /// The alpha with which things on this node are drawn: that of its own visuals and all those above, multiplied.
    static float TreeAlpha(const Node& node);

    Kind GetKind() const { return mKind; }

    /// Higher is drawn later; equal depths keep their order in the tree. A panel's depth counts among all panels,
    /// any other only inside its panel.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    /// The alpha of the colour.
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha);

    /// Called for every frame that is drawn while the visual is active, enabled and not faded out. The painter applies
    /// the colour. It must leave the scene as it is.
    virtual void Draw(Painter& /*painter*/) {}

protected:
    explicit Visual(Kind kind) : mKind(kind) {}

private:
    Kind mKind;
    int mDepth = 0;
    Color mColor{1, 1, 1, 1};
};

}  // namespace lune
