#pragma once

#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace lune {

class ScrollView;

/// Makes the scroll view above it come to rest with one of its node's children in the middle, like the pages of a book.
class CenterOnChild : public Component {
    REFLECTED(CenterOnChild, Component);

public:
    void CenterOn(const Ref<Node>& child);
    /// Centres the child that is nearest to the middle now. It happens by itself on the first frame after showing.
    void Recenter();
    /// The child in the middle, or on its way there; empty before the first.
    const Ref<Node>& Centered() const { return mCentered; }

    /// Raised with a child as the view sets off towards it.
    Event<Ref<Node>> onCenter;
    /// Raised when the view has got there.
    Event<> onFinished;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Ref<ScrollView> View() const;
    void CenterNearest(float position);
    void OnArrived() const { onFinished.Raise(); }

    Ref<Node> mCentered;
    bool mJustShown = false;
};

}  // namespace lune
