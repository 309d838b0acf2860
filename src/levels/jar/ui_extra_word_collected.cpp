/*
 * Fills a fixed set of labels with the extra words found in the current level. OnInit gathers the
 * labels once; each opening then reads the model's list again, writes a heading that depends on
 * whether it is empty, and hides the labels left over.
 */
#include "levels/jar/ui_extra_word_collected.h"

#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIExtraWordCollected) {
    METHOD(OnCloseBtnClick);
    METHOD(OnOkBtnClick);
}

void QZVUIExtraWordCollected::OnInit() {
    mBtnCloseObj = BindButton("Board/BtnClose", "OnCloseBtnClick");
    mBtnOkObj = BindButton("Board/BtnOK", "OnOkBtnClick");
    mLabelTip = QZVGetChild<Label>("Board/LabelTip");
    // Names are tried from LabelWord1 to LabelWord12, and a missing one is skipped, so the layout
    // may hold fewer.
    for (int number = 1; number <= MAX_WORD_NUM; ++number) {
        const Ref<Label> label = Owner().Find<Label>("Board/WordList/LabelWord" + std::to_string(number));
        if (label) mExtraWordList.push_back(label);
    }
}

void QZVUIExtraWordCollected::OnUnInit() {
    DelOnClickWithAnimation(mBtnCloseObj);
    DelOnClickWithAnimation(mBtnOkObj);
}

void QZVUIExtraWordCollected::OnOpen(const ArgList& /*args*/) {
    const auto& words = QZVLevelModel::Inst().ReadFinishExtraWord(QZVLevelManager::Inst().mCurrentLevelId);
    mLabelTip->SetText(words.empty() ? "No extra words have been found in this level!"
                                     : "Extra words you have found in this level:");
    // The loop runs over the labels, not the words: with 12 labels and 3 words, 3 are shown and 9
    // hidden. Words beyond the last label are not shown.
    for (std::size_t i = 0; i < mExtraWordList.size(); ++i) {
        mExtraWordList[i]->Owner().SetActive(i < words.size());
        if (i < words.size()) mExtraWordList[i]->SetText(words[i]);
    }
    QZVCommAnimation::CommAppearanceAni(QZVGetChild("Board"));
}

}  // namespace lune
