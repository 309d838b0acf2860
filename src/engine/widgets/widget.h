#pragma once

#include "engine/render/material.h"
#include "engine/render/visual.h"
#include "engine/widgets/pivot.h"

namespace lune {

class Panel;

/// A rectangle of the interface. By itself it draws nothing, and serves to give a size or to fade a group of nodes.
class Widget : public Visual {
    REFLECTED(Widget, Visual);

public:
    /// Which of its sides are made as long as the screen's.
    enum class Stretch { None, Width, Height, Both };

    /// A width or height that is left to the content: the picture or the text.
    static constexpr float kAuto = -1;

    Widget() : Visual(Kind::Widget) {}

    /// In UI units, and up to date right after any change of content.
    virtual Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { mSize = size; }
    /// These leave the other side as long as it is.
    virtual void SetWidth(float width);
    virtual void SetHeight(float height);

    Pivot GetPivot() const { return mPivot; }
    /// The node stays where it is, so the rectangle moves.
    void SetPivot(Pivot pivot) { mPivot = pivot; }

    /// The rectangle in the node's own space.
    Rect LocalRect() const;
    /// The axis-aligned box around the rectangle, in world space.
    Rect WorldRect() const;

    /// The panel that draws it; null when it is under none.
    Panel* GetPanel() const;

    /// What it is drawn with. Null stands for the plain shader.
    virtual MaterialPtr GetMaterial() const { return mMaterial; }
    void SetMaterial(MaterialPtr material) { mMaterial = std::move(material); }
    /// Gives the widget a material of its own with that shader.
    void SetShader(Shader shader);

protected:
    /// The size that was asked for, stretching included; a side may be kAuto.
    Vec2 GivenSize() const;
    /// The size of the picture, if the widget has one.
    virtual Vec2 ContentSize() const { return {0, 0}; }
    /// Whether a side that is left open follows the other in proportion, rather than taking the content's length.
    virtual bool KeepsShape() const { return true; }
    /// The rectangle that the picture is drawn into: all of the widget's, unless it is to keep the picture's shape.
    Rect PictureRect() const;

    Vec2 mSize{kAuto, kAuto};

private:
    Pivot mPivot = Pivot::Center;
    Stretch mStretch = Stretch::None;
    bool mKeepAspect = false;
    MaterialPtr mMaterial;
};

}  // namespace lune
