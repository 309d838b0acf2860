/*
 * Sets a row's text and its video button together, so that neither is left over from the previous
 * state.
 */
#include "modes/escape/hint_item.h"

#include "engine/widgets/label.h"

namespace lune {

REGISTER_CLASS(HintItem) {
    FIELD(mTitle);
    FIELD(mHint);
    FIELD(mAdsButton);
    METHOD(OnAdsBtnClick);
}

void HintItem::Show(const std::string& hint, bool offersVideo) {
    mHint->SetText(hint);
    mAdsButton->SetActive(offersVideo);
}

}  // namespace lune
