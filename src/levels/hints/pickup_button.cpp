/*
 * Supplies the inherited button logic with the figures for picking a letter: whether a pick was
 * ever confirmed, the full price, and the current price, which is looked up by the picks already
 * bought in this level.
 */
#include "levels/hints/pickup_button.h"

#include "engine/reflect/class_info.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"

namespace lune {

REGISTER_CLASS(PickupButton) {}

bool PickupButton::IsUseBefore() const {
    return QZVLevelModel::Inst().ReadHasUsePickup();
}

HintPrice PickupButton::GetPrice() const {
    return QZVLevelManager::Inst().GetPickupDiamond(GetUsedCountInLevel());
}

int PickupButton::GetPriceWithoutDiscount() const {
    return QZVLevelModel::Inst().mPickDiamond;
}

int PickupButton::GetUsedCountInLevel() const {
    return QZVLevelModel::Inst().mPickupCountInLevel;
}

}  // namespace lune
