#pragma once

#include <string>

namespace lune {

/// The ids of everything the game sells. The three gifts are not catalogue rows; they have lists of their own.
enum class RechargeItem {
    eItemRemoveAds = 1,
    eItemDiamond1 = 2,
    eItemDiamond2 = 3,
    eItemDiamond3 = 4,
    eItemDiamond4 = 5,
    eItemDiamond5 = 6,
    eItemDiamond6 = 7,
    eItemDiamond7 = 8,
    eItemDiamondBegin = 1,
    eItemDiamondEnd = 8,
    eItemGift = 10001,
    eItemVipGift = 10002,
    eItemLuckyGift = 10003,
    eItemWeekCard = 20001,
    eItemMonthCard = 20002,
    eItemPremium = 20003,
};

/// The number under which the catalogue, the events and the save file know an item.
constexpr int ItemId(RechargeItem item) {
    return static_cast<int>(item);
}

/// What a catalogue row gives.
enum class RechargeType { eTypeRemoveAds = 1, eTypeDiamonds = 2, eTypeGift = 3, eTypePremium = 4 };

/// The result codes of the billing plug-in.
enum class PaidEventCode { ePaidEventSucc = 0, ePaidEventErr = 1, ePaidEventCancel = 2, ePaidEventRestore = 3 };

/// Where a store visit began, as the store-visit report sends it.
enum class RechargePlace {
    eFirstSceneIcon = 1,
    eDailyReward = 2,
    eBonusReward = 3,
    eFightSetting = 4,
    eFirstSceneSetting = 5,
    eStoreBanner = 6,
    eFightFirstGift = 7,
    eStoreFirstGift = 8,
    eFightVipGift = 9,
    eStoreVipGift = 10,
    eFightPremium = 11,
    eStorePremium = 12,
    eLuckyGift = 13,
    eStoreItem = 14,
    eMidGift = 15,
    eMidVipGift = 16,
    eMidCard = 17,
    eFreeCoin = 18,
    eFreeCoinBanner = 19,
    eSettlementBanner = 20,
};

/// One row of the product catalogue.
struct RechargeData {
    int Id = 0;
    RechargeType Type{};
    int Count = 0;     ///< Diamonds of a diamond pack.
    std::string Icon;  ///< Sprite of the store cell.
    float Money = 0;   ///< US dollars.
    std::string DiscountText;
    std::string Tag;  ///< Name of the tag object that the store cell shows.
    std::string ProduceId;
    int Weight = 0;      ///< Initial chance of being the pack of a diamond-pack offer.
    float LuckyMul = 0;  ///< What buying the pack in that offer multiplies the free diamonds by.
};

/// A gift product: the first-purchase gift or the lucky gift.
struct GiftData {
    float Money = 0;
    int Diamond = 0;
    bool RemoveAds = false;
    std::string ProduceId;
};

}  // namespace lune
