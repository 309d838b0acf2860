/*
 * Passes a value on to the fill of the foreground sprite and, if there is a thumb, to its place
 * along that sprite.
 */
#include "engine/widgets/controls/progress_bar.h"

#include "engine/reflect/class_info.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/sprite.h"

namespace lune {

REGISTER_CLASS(ProgressBar) {
    type.Field("value", &Self::mValue).Field("foreground", &Self::mForeground).Field("thumb", &Self::mThumb);
}

Ref<Sprite> ProgressBar::Foreground() const {
    return mForeground ? mForeground : Owner().Require<Sprite>("Foreground");
}

void ProgressBar::SetValue(float value) {
    // NaN is tested first, as comparisons with it are false and a clamp could let it through.
    mValue = std::isnan(value) ? 0 : Clamp01(value);
    const Ref<Sprite> foreground = Foreground();
    foreground->SetFillAmount(mValue);
    if (!mThumb) return;
    // The thumb's position is local to its parent, so the track is mapped into that space. At
    // 0.25, a track from -100 to 100 puts the thumb at -50.
    const Rect track = PlacementIn(*mThumb->Parent(), foreground->Owner()).Apply(foreground->LocalRect());
    mThumb->SetLocalPosition(Lerp(track.min.x, track.max.x, mValue), mThumb->LocalPosition().y);
}

}  // namespace lune
