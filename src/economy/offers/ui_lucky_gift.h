#pragma once

#include <optional>

#include "economy/offers/lucky_gift_item.h"
#include "ui/framework/ui.h"

namespace lune {

class Label;

/// A free gift beside a paid offer. Opens with [title, text, the free QZVUILuckyGiftItem, the paid one]; an empty
/// title or text keeps the one shown.
class QZVUILuckyGift : public QZVUI {
    REFLECTED(QZVUILuckyGift, QZVUI);

public:
    void OnItem1BtnClick();
    /// The board stays open, so the free gift is still there if the purchase is called off.
    void OnItem2BtnClick();
    void OnCloseBtnClick() { OnItem1BtnClick(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void ShowFreeOffer(const QZVUILuckyGiftItem& free);
    void ShowPaidOffer(const QZVUILuckyGiftItem& paid, int freeDiamonds);
    void Write(std::string_view path, const std::string& text);

    Ref<Label> mLabelTitle;
    Ref<Label> mLabelIntroduce;
    Ref<Node> mBtnItem1;
    Ref<Node> mBtnItem2;
    Ref<Node> mBtnClose;
    std::optional<QZVUILuckyGiftItem> mItem1;
    std::optional<QZVUILuckyGiftItem> mItem2;
};

}  // namespace lune
