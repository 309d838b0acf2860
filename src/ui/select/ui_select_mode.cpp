/*
 * Hands itself to each mode entry on init, so that a click there can close the board, and brings
 * all entries up to date whenever it opens.
 */
#include "ui/select/ui_select_mode.h"

#include "ui/select/mode_item.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUISelectMode) {
    FIELD(mBoard);
    FIELD(mItemList);
    METHOD(OnCloseBtnClick);
}

void QZVUISelectMode::OnInit() {
    for (const Ref<ModeItem>& item : mItemList) item->Setup(this);
}

void QZVUISelectMode::OnOpen(const ArgList&) {
    QZVCommAnimation::CommAppearanceAni(mBoard);
    RefreshItems();
}

void QZVUISelectMode::RefreshItems() {
    for (const Ref<ModeItem>& item : mItemList) item->Refresh();
}

}  // namespace lune
