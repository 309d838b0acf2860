#pragma once

#include <vector>

#include "core/mono.h"

namespace lune {

class Label;
class QZVUIRecharge;
class Sprite;

/// One product cell of the store.
class StoreItem : public QZVMono {
    REFLECTED(StoreItem, QZVMono);

public:
    void Init(const Ref<QZVUIRecharge>& uiRecharge, int rechargeId);
    int GetRechargeId() const { return mRechargeId; }
    /// Fills the cell from its catalogue row.
    void UpdateItem();
    void OnPayBtnClick();

private:
    Ref<Sprite> mIcon;
    Ref<Label> mDiamondCountLabel;
    Ref<Label> mPriceLabel;
    Ref<Label> mDiscountLabel;
    Ref<Label> mVipCoinLabel;
    std::vector<Ref<Node>> mTagList;  ///< Each is named as the tag that shows it.
    Ref<Node> mNewCountNode;          ///< The larger count that members get.
    Ref<Label> mNewCountLabel;
    int mRechargeId = 0;
    Ref<QZVUIRecharge> mUIRecharge;
};

}  // namespace lune
