#pragma once

#include "ui/framework/ui.h"

namespace lune {

class GameAdsVideo;
class Label;

/// Sells the one diamond pack that the store banners advertise.
class QZVUIStoreDetail : public QZVUI {
    REFLECTED(QZVUIStoreDetail, QZVUI);

public:
    void OnPayBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    Ref<Label> mDiamondLabel;
    Ref<Label> mDiscountLabel;
    Ref<Label> mVipCoinLabel;
    Ref<Label> mPriceLabel;
    Ref<GameAdsVideo> mVideo;
};

}  // namespace lune
