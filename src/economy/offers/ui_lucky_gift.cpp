/*
 * Fills a board that sets a free gift beside a paid offer and runs the callback of the one the
 * player takes. OnOpen reads up to four optional arguments and keeps the two offers, the button
 * handlers act on them, and OnClose drops them. The close button shares the free gift's handler,
 * so leaving that way also accepts the free gift. SwitchLimitTimeLevelStatus is raised with true
 * on opening and false on closing, so the two calls have to stay paired.
 */
#include "economy/offers/ui_lucky_gift.h"

#include "core/event.h"
#include "economy/store/recharge_types.h"
#include "engine/base/text.h"
#include "engine/widgets/label.h"
#include "services/reports/reporter.h"
#include "ui/chain/pop_board_manager.h"

namespace lune {
namespace {

template <class T>
std::optional<T> GivenArg(const ArgList& args, int index) {
    // The size is tested before the element is looked at, so a short argument list and an explicit
    // none both come back as nullopt.
    if (index >= args.Size() || args[index].IsNone()) return std::nullopt;
    return args.Get<T>(index);
}

void WriteUnlessEmpty(Label& label, const std::string& text) {
    if (!text.empty()) label.SetText(text);
}

/// By value: what an offer does may close the board, which drops the offer.
void Accept(std::optional<QZVUILuckyGiftItem> offer) {
    if (offer && offer->clickFunc) offer->clickFunc();
}

}  // namespace

// OnInit binds the buttons by these names as text, so renaming a handler means changing both
// places.
REGISTER_CLASS(QZVUILuckyGift) {
    METHOD(OnItem1BtnClick);
    METHOD(OnItem2BtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUILuckyGift::OnInit() {
    mLabelTitle = QZVGetChild<Label>("Title/Label");
    mLabelIntroduce = QZVGetChild<Label>("LabelIntroduce");
    mBtnItem1 = BindButton("Item1/Button", "OnItem1BtnClick");
    mBtnItem2 = BindButton("Item2/Button", "OnItem2BtnClick");
    mBtnClose = BindButton("CloseBtn", "OnCloseBtnClick");
}

void QZVUILuckyGift::OnUnInit() {
    DelOnClickWithAnimation(mBtnItem1);
    DelOnClickWithAnimation(mBtnItem2);
    DelOnClickWithAnimation(mBtnClose);
}

void QZVUILuckyGift::OnOpen(const ArgList& args) {
    QZVReporter::Inst().RecordRechargeStart(RechargePlace::eLuckyGift);
    WriteUnlessEmpty(*mLabelTitle, GivenArg<std::string>(args, 0).value_or(""));
    WriteUnlessEmpty(*mLabelIntroduce, GivenArg<std::string>(args, 1).value_or(""));
    mItem1 = GivenArg<QZVUILuckyGiftItem>(args, 2);
    mItem2 = GivenArg<QZVUILuckyGiftItem>(args, 3);

    if (mItem1) ShowFreeOffer(*mItem1);
    // The paid side also needs the free gift's diamonds, and without a free gift it counts them as
    // 0.
    if (mItem2) ShowPaidOffer(*mItem2, mItem1 ? mItem1->diamond : 0);
    QZVEvent::SwitchLimitTimeLevelStatus.Raise(true);
}

void QZVUILuckyGift::OnClose() {
    QZVReporter::Inst().ReportRecharge(false, false);
    mItem1.reset();
    mItem2.reset();
    QZVEvent::SwitchLimitTimeLevelStatus.Raise(false);
    QZVPopBoardManager::Inst().checkPop();
}

void QZVUILuckyGift::ShowFreeOffer(const QZVUILuckyGiftItem& free) {
    Write("Item1/LabelNum", std::to_string(free.diamond));
    Write("Item1/LabelFinalNum", std::to_string(free.diamond));
    Write("Item1/Button/Animation/Label", free.btnText);
}

void QZVUILuckyGift::ShowPaidOffer(const QZVUILuckyGiftItem& paid, int freeDiamonds) {
    // The scale multiplies the free diamonds, not the bought ones: 50 free at a scale of 2 with
    // 300 paid gives 2 * 50 + 300 = 400.
    const float total = paid.sendScale * static_cast<float>(freeDiamonds) + static_cast<float>(paid.diamond);
    Write("Item2/LabelNum", std::to_string(paid.diamond));
    Write("Item2/Diamond/LabelFinalNum", FormatFloat(total));
    Write("Item2/LabelExtNum", std::to_string(freeDiamonds));
    Write("Item2/LabelScale", "x" + FormatFloat(paid.sendScale));
    Write("Item2/Tip/Label", "x" + std::to_string(paid.buyScale));
    Write("Item2/VCoin/LabelFinalNum", std::to_string(paid.vCoin));
    Write("Item2/Button/Animation/Label", paid.btnText);
    // A factor of 1 or less changes nothing worth showing, so its label is written but hidden.
    QZVGetChild("Item2/LabelScale")->SetActive(paid.sendScale > 1);
    QZVGetChild("Item2/Tip")->SetActive(paid.buyScale > 1);
}

void QZVUILuckyGift::Write(std::string_view path, const std::string& text) {
    WriteUnlessEmpty(*QZVGetChild<Label>(path), text);
}

void QZVUILuckyGift::OnItem1BtnClick() {
    // Accept has to come before Close, because closing resets mItem1 and there would be no
    // callback left to run.
    Accept(mItem1);
    Close();
}

void QZVUILuckyGift::OnItem2BtnClick() {
    Accept(mItem2);
}

}  // namespace lune
