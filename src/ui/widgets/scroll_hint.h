#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lune {

class ScrollView;

/// A hint such as an arrow under a list: it shows while some of the list lies past its view's end, and fades away
/// once the list has been scrolled to that end.
class ScrollHint : public Component {
    REFLECTED(ScrollHint, Component);

protected:
    /// A board that opens again shows the hint as its list stands, without a fade.
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    bool IsWanted() const;

    Ref<ScrollView> mView;
    bool mShown = true;
};

}  // namespace lune
