#pragma once

#include "levels/hints/hint_button.h"

namespace lune {

/// The button that lets the player choose which letter to reveal.
class PickupButton : public HintButton {
    REFLECTED(PickupButton, HintButton);

protected:
    void NormalStyle() override { Wear(false, "PickHand"); }
    void VipStyle() override { Wear(true, "PickHandVip"); }
    bool IsUseBefore() const override;
    HintPrice GetPrice() const override;
    int GetPriceWithoutDiscount() const override;
    int GetUsedCountInLevel() const override;
};

}  // namespace lune
