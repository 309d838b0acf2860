/*
 * Passes taps on a word button to the find mode, and keeps the button's word only as the text of
 * its label.
 */
#include "modes/find/word_item.h"

#include "engine/base/text.h"
#include "engine/input/event_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "modes/find/ui_find_mode.h"

namespace lune {

REGISTER_CLASS(WordItem) {
    FIELD(mWordLabel);
    FIELD(mItemBg);
}

void WordItem::Setup(const Ref<QZVUIFindMode>& modeCtrl, int idx) {
    mModeCtrl = modeCtrl;
    mIndex = idx;
    Owner().SetLocalScale(1);
    auto& onClick = EventListener::Of(GetNode()).onClick;
    // Removing first keeps a repeated Setup from registering the handler twice, which would report
    // each tap two times.
    onClick.Remove(this, &Self::OnItemClick);
    onClick.Add(this, &Self::OnItemClick);
}

void WordItem::SetWord(const std::string& word) {
    mWordLabel->SetText(ToUpper(word));
}

const std::string& WordItem::GetWord() const {
    return mWordLabel->Text();
}

void WordItem::OnItemClick() {
    mModeCtrl->OnWordClick(this);
}

void WordItem::Tint(const Color& color) {
    mItemBg->SetColor(color);
}

}  // namespace lune
