#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game/module.h"
#include "economy/store/recharge_types.h"
#include "engine/base/singleton.h"

namespace lune {

/// Knows what the game sells, starts purchases through the billing plug-in and credits their results.
class QZVRechargeModel : public QZVIModule, public Singleton<QZVRechargeModel> {
public:
    Task OnInit() override;
    void OnUnInit() override;

    // The catalogue. A lookup gives null when there is no such row.
    const RechargeData* GetRechargeData(int id) const;
    const RechargeData* GetRechargeDataByProductId(const std::string& productId) const;
    int GetRechargeCount() const { return static_cast<int>(mRechargeDataDic.size()); }
    const GiftData& GetGiftData() const { return mGiftData; }
    const GiftData& GetLuckyGiftData() const { return mLuckyGiftData; }
    /// The price of a gift or a catalogue row; 0 for an unknown product.
    float GetPriceByProductId(const std::string& produceId) const;
    /// The pack that the store banners and the store-detail board advertise.
    const RechargeData* GetStoreBannerData() const;

    // Lucky weights: the more a player spends on a pack, the likelier an offer names it or the next one up.
    /// The id of the cheapest row that costs at least this much, or -1.
    int GetRechargeIdForLuckyGift(float giftMoney) const;
    /// Draws the pack of a diamond-pack offer; always one of the five smallest.
    int GetLuckyRechargeId() const;
    void AddLuckyGiftWeight(int rechargeId);
    int ReadLuckyWeight(int rechargeId) const;
    void SaveLuckyWeight(int rechargeId, int weight);
    int IncLuckyWeight(int rechargeId, int weight);

    // What the player has bought so far.
    /// Whether the player has ever paid. Prices, drops, offers and ads all turn on this.
    bool isVipPlayer() const { return ReadAccumulateRecharge() > 0; }
    float ReadAccumulateRecharge() const;
    void SaveAccumulateRecharge(float money);
    void IncAccumulateRecharge(float incMoney);
    bool ReadIsBoughtFirstRechargeGift() const;
    /// Marks the first-purchase gift as bought, whatever the state given: it cannot be taken back.
    void SaveFirstRechargeGiftState(int state);
    int ReadVipRechargeGiftNum() const;
    void SaveVipRechargeGiftNum(int num);
    std::string ReadLastRechargeDate() const;
    void SaveLastRechargeDate(const std::string& date);
    int getPurchaseSuccessNumToday() const { return mPurchaseSuccessNumToday; }
    void clearPurchaseSuccessNumToday();
    void savePurchaseSuccessNumToday();
    void reportData(int /*id*/, float /*money*/) {}

    // Buying. The plug-in answers on a later frame through handleIapResult, or never.
    void iapPayWithItem(RechargeItem itemId);
    void iapPay(const std::string& produceId) { iapPayWithTimeout(produceId, false); }
    void iapPayWithTimeout(const std::string& produceId, bool isHandleTimeout);
    void restore(const std::string& produceId);
    bool IsInPurchasing() const { return mIsInPurchasing; }
    /// Credits a purchase. `eventCode` is a PaidEventCode as the plug-in sent it.
    void handleIapResult(const std::string& produceId, int eventCode);
    /// Takes the store's word on how often the membership was renewed and when it ends.
    void handleSubscribeInfo(const std::string& produceId, int times, std::int64_t expDate, std::int64_t transId);

    GiftData mGiftData;
    GiftData mLuckyGiftData;
    int mPurchaseSuccessNumToday = 0;
    bool mIsInPurchasing = false;

private:
    struct Purchase;

    void LoadConfig();
    void InitLuckyWeight();
    void GrowLuckyWeight(int rechargeId, int growth);

    Purchase IdentifyPurchase(const std::string& produceId);
    void ApplyPackOffer(Purchase& purchase) const;
    void CreditDiamonds(const std::string& produceId, const Purchase& purchase);
    void RecordPayment(const std::string& produceId, const Purchase& purchase);
    void ShowRechargeDiamond(const std::string& productId, int diamond);

    std::vector<RechargeData> mRechargeDataDic;        ///< In row order.
    std::vector<std::pair<int, int>> mLuckyWeightDic;  ///< Catalogue id and weight, in the order the ids were added.
};

}  // namespace lune
