/*
 * Works out diamond prices for hints and pick-ups, and what the gift button shows, reports and
 * opens. A price starts from the base or VIP figure, then takes the premium reduction and, for
 * hints alone, a timed or other running discount. The button's label and its click both go through
 * CurrentOffer with the stored mIsShowVipGift, so a click follows the last draw.
 */
#include "economy/premium/premium_model.h"
#include "economy/store/recharge_model.h"
#include "engine/base/random.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_model.h"
#include "services/reports/reporter.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

/// What the gift button can stand for.
struct GiftOffer {
    const char* label;
    const char* board;
    RechargePlace placeInLevel;
    RechargePlace placeInStore;
};

constexpr GiftOffer kFirstGift{"Special Offer!", "Gift", RechargePlace::eFightFirstGift,
                               RechargePlace::eStoreFirstGift};
constexpr GiftOffer kVipGift{"Vip Offer!", "VipGift", RechargePlace::eFightVipGift, RechargePlace::eStoreVipGift};
constexpr GiftOffer kPremium{"Huge Bonus!", "PremiumScene", RechargePlace::eFightPremium, RechargePlace::eStorePremium};

const GiftOffer& CurrentOffer(bool isShowVipGift) {
    // Until ads are off the first gift is offered and the flag has no effect.
    if (!QZVAdsModel::Inst().ReadIsNoAds()) return kFirstGift;
    return isShowVipGift ? kVipGift : kPremium;
}

/// Applies the reductions that hints and pick-ups share.
HintPrice PriceOf(int basePrice, int vipPrice) {
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    // The VIP price replaces the base price before the premium reduction, so a player with both
    // gets both. With no further discount, discountPrice equals premiumPrice and can still be
    // read.
    const int orgPrice = QZVRechargeModel::Inst().isVipPlayer() ? vipPrice : basePrice;
    const int premiumPrice = premium.isPremiumValid() ? premium.getNewHintCost(orgPrice) : orgPrice;
    return {.orgPrice = orgPrice, .premiumPrice = premiumPrice, .discountPrice = premiumPrice};
}

}  // namespace

HintPrice QZVLevelManager::GetHintDiamond(int hintCount) const {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    HintPrice price = PriceOf(levels.mHintDiamond, levels.GetVipHintDiamond(hintCount));
    // Taken from the premium price rather than orgPrice, so it comes on top of the earlier
    // reductions.
    if (levels.IsHintDiscount())
        price.discountPrice = ScalePrice(price.premiumPrice, levels.mHintDiscountData.mDiscount);
    return price;
}

HintPrice QZVLevelManager::GetPickupDiamond(int pickupCount) const {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    return PriceOf(levels.mPickDiamond, levels.GetVipPickDiamond(pickupCount));
}

void QZVLevelManager::UpdateGiftBtnLabel(Label& label, bool needRandom) {
    // Without a draw the previous choice stands. The draw yields 1 to 9, of which 5 to 9 pick the
    // VIP gift.
    if (needRandom && QZVAdsModel::Inst().ReadIsNoAds() && !QZVPremiumModel::Inst().isAllPremiumValid()) {
        // The VIP gift five times in nine.
        mIsShowVipGift = Random::Range(1, 10) > 4;
    }
    label.SetText(CurrentOffer(mIsShowVipGift).label);
}

void QZVLevelManager::HandleGiftBtnClick(const std::string& place) {
    const GiftOffer& offer = CurrentOffer(mIsShowVipGift);
    // Any place other than "level" is reported as the store.
    QZVReporter::Inst().RecordRechargeStart(place == "level" ? offer.placeInLevel : offer.placeInStore);
    QZVUIManager::Inst().OpenUI(offer.board);
}

}  // namespace lune
