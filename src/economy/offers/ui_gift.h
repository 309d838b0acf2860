#pragma once

#include "ui/chain/ui_chain_board.h"

namespace lune {

class Label;

/// Offers the first-purchase gift, which can be bought once.
class QZVUIGift : public QZVUIChainBoard {
    REFLECTED(QZVUIGift, QZVUIChainBoard);

public:
    void OnBuyBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    Ref<Node> mCloseBtn;
    Ref<Node> mBuyBtn;
    Ref<Label> mDiamondLabel;
    Ref<Label> mMoneyLabel;
};

}  // namespace lune
