#include "ui/widgets/scroll_hint.h"

#include "engine/reflect/class_info.h"
#include "engine/render/visual.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/scroll_view.h"

namespace lune {
namespace {

/// Less than this past the end is the rim of the last row, not something more to see.
constexpr float kLeastHidden = 2;
constexpr float kHintFadeSeconds = 0.2f;

}  // namespace

REGISTER_CLASS(ScrollHint) {
    FIELD(mView);
}

bool ScrollHint::IsWanted() const {
    return mView->LengthBeyondEnd() > kLeastHidden;
}

void ScrollHint::OnEnable() {
    mShown = IsWanted();
    Tween::Stop(GetNode(), Tween::Kind::Alpha);
    Owner().Require<Visual>(".")->SetAlpha(mShown ? 1 : 0);
}

void ScrollHint::OnLateUpdate() {
    if (IsWanted() == mShown) return;
    mShown = !mShown;
    Tween::Fade(GetNode(), kHintFadeSeconds, mShown ? 1 : 0);
}

}  // namespace lune
