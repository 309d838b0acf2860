/*
 * Shows a reward from the open arguments and runs the given callback when the player leaves.
 * OnInit saves the button's own text before an open can replace it, and OnOpen fills in the parts
 * before the base class animates the board. Closing goes through the base class too, which sets
 * the chain between levels going again.
 */
#include "ui/common/ui_common_diamond.h"

#include "engine/widgets/label.h"

namespace lune {

REGISTER_CLASS(QZVUICommonDiamond) {
    METHOD(OnOkBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUICommonDiamond::OnInit() {
    mOkBtn = BindButton("Board/BtnOk", "OnOkBtnClick");
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
    mDiamondSprite = QZVGetChild("Board/DiamondSprite");
    mButtonLabel = QZVGetChild<Label>("Board/BtnOk/Animation/LabelBtn");
    if (mButtonLabel) mTemplateButtonText = mButtonLabel->Text();
}

void QZVUICommonDiamond::OnUnInit() {
    DelOnClickWithAnimation(mOkBtn);
    DelOnClickWithAnimation(mCloseBtn);
}

void QZVUICommonDiamond::OnOpen(const ArgList& args) {
    QZVGetChild<Label>("Board/LabelTitle")->SetText(args.GetOr<std::string>(0, ""));
    // The amount comes as text: "50" is shown as "+50", and without the argument the label stays
    // empty instead of showing a lone plus.
    QZVGetChild<Label>("Board/Reward/LabelNum")->SetText(args.Size() > 1 ? "+" + args.Get<std::string>(1) : "");
    ShowContent(args.GetOr<std::string>(2, ""));
    mCloseCallBack = args.GetOr(3, mCloseCallBack);
    // The board outlives its opens, so an open without a button text goes back to the template's.
    if (mButtonLabel) {
        const std::string buttonText = args.GetOr<std::string>(4, "");
        mButtonLabel->SetText(buttonText.empty() ? mTemplateButtonText : buttonText);
    }
    QZVUIChainBoard::OnOpen(args);
}

void QZVUICommonDiamond::ShowContent(std::string content) {
    constexpr std::string_view kMarker = "[diamond]";
    const size_t marker = content.find(kMarker);
    // Only the first marker is taken out. "Enjoy [diamond]" leaves "Enjoy " with the diamond
    // shown, while the marker alone leaves an empty text, which hides the label below but not the
    // diamond.
    if (marker != std::string::npos) content.erase(marker, kMarker.size());
    mDiamondSprite->SetActive(marker != std::string::npos);

    const Ref<Label> label = QZVGetChild<Label>("Board/LabelContent");
    label->Owner().SetActive(!content.empty());
    label->SetText(std::move(content));
}

void QZVUICommonDiamond::OnOkBtnClick() {
    // Before closing, so that a board which the callback queues is the next one shown.
    if (mCloseCallBack) mCloseCallBack();
    Close();
}

}  // namespace lune
