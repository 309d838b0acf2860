/*
 * Relates the screen to UI units. ActiveHeight() derives the height of the screen in units from
 * the design size and the fit flags, and the screen size, the pixel size and the node's scale
 * follow from it. Only the scale is stored, so a change of the flags needs a Rescale() after it.
 */
#include "engine/widgets/ui_root.h"

#include "engine/app/application.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/anchor.h"

namespace lune {
namespace {

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace

REGISTER_CLASS(UIRoot) {
    type.Field("manualWidth", &Self::mManualWidth);
    type.Field("manualHeight", &Self::mManualHeight);
    type.Field("fitWidth", &Self::mFitWidth);
    type.Field("fitHeight", &Self::mFitHeight);
}

Vec2 UIRoot::ScreenSizeAt(const Node& node) {
    const Ref<UIRoot> root = node.GetInParents<UIRoot>();
    return Vec2(ScreenAspect(), 1) * static_cast<float>(root ? root->ActiveHeight() : kDesignHeight);
}

void UIRoot::SetFit(bool fitWidth, bool fitHeight) {
    mFitWidth = fitWidth;
    mFitHeight = fitHeight;
    Rescale();
    for (const Ref<Anchor>& anchor : Owner().GetAllInChildren<Anchor>()) anchor->Reposition();
}

int UIRoot::ActiveHeight() const {
    // The height at which the design's width just fills the screen. At an aspect of 0.75, a design
    // of 716 by 1364 gives 955: fitting both sides takes 1364, and fitting neither takes 955.
    const auto forWidth = static_cast<int>(std::lround(static_cast<float>(mManualWidth) / ScreenAspect()));
    if (mFitWidth && mFitHeight) return std::max(forWidth, mManualHeight);
    if (mFitWidth) return forWidth;
    // With neither side fitted, the design covers the screen instead.
    return mFitHeight ? mManualHeight : std::min(forWidth, mManualHeight);
}

float UIRoot::PixelSizeAdjustment() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(Screen::Height());
}

void UIRoot::OnCreate() {
    Rescale();
}

void UIRoot::Rescale() {
    // A camera of size 1 sees from -1 to 1, hence the 2. The lower bound of 1 avoids a division by
    // zero.
    Owner().SetLocalScale(2.0f / static_cast<float>(std::max(1, ActiveHeight())));
}

}  // namespace lune
