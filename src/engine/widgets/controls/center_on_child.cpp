/*
 * Takes over where a scroll view comes to rest. While enabled it is the view's settler: given a
 * position, it picks the nearest active child and glides there.
 */
#include "engine/widgets/controls/center_on_child.h"

#include <limits>

#include "engine/reflect/class_info.h"
#include "engine/widgets/controls/scroll_view.h"

namespace lune {

REGISTER_CLASS(CenterOnChild) {
    FIELD(onCenter);
    FIELD(onFinished);
}

Ref<ScrollView> CenterOnChild::View() const {
    return Owner().GetInParents<ScrollView>();
}

void CenterOnChild::OnEnable() {
    mJustShown = true;
    // The function holds a bare pointer to this component, so OnDisable has to take it back.
    View()->SetSettler([this](float position) { CenterNearest(position); });
    View()->onArrived.Set({this, &CenterOnChild::OnArrived});
}

void CenterOnChild::OnDisable() {
    if (const auto view = View()) view->SetSettler(nullptr);
}

void CenterOnChild::OnUpdate() {
    // Clears the flag as it reads it, so this centres once for each time the node is shown.
    if (std::exchange(mJustShown, false)) Recenter();
}

void CenterOnChild::CenterOn(const Ref<Node>& child) {
    // An explicit choice made before the first update would otherwise be overridden by the
    // automatic centring.
    mJustShown = false;
    mCentered = child;
    View()->GlideTo(View()->PositionCentring(*child));
    onCenter.Raise(child);
}

void CenterOnChild::Recenter() {
    CenterNearest(View()->Position());
}

void CenterOnChild::CenterNearest(float position) {
    Ref<Node> nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& child : Owner().ChildView()) {
        const float distance = std::abs(View()->PositionCentring(*child) - position);
        // Of two children equally far away, the earlier one wins.
        if (child->IsActiveSelf() && distance < least) {
            least = distance;
            nearest = child.get();
        }
    }
    if (nearest) CenterOn(nearest);
}

}  // namespace lune
