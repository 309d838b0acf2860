#pragma once

#include "ui/framework/ui.h"

namespace lune {

class Label;

/// Offers the VIP gift: diamonds with multiplied VIP coins, as often as the player likes.
class QZVUIVipGift : public QZVUI {
    REFLECTED(QZVUIVipGift, QZVUI);

public:
    void OnBuyBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    Ref<Label> mVipCoinMulLabel;
    Ref<Label> mOrgVipCoinLabel;
    Ref<Label> mIcnVipCoinLabel;
    Ref<Label> mDiamondLabel;
    Ref<Label> mPriceLabel;
    Ref<Node> mBuyBtn;
    Ref<Node> mCloseBtn;
};

}  // namespace lune
