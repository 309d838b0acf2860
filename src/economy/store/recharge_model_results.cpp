// What QZVRechargeModel does when the billing plug-in answers.

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/tools.h"
#include "economy/offers/gift_model.h"
#include "economy/premium/premium_model.h"
#include "economy/store/recharge_model.h"
#include "economy/vip/vip_model.h"
#include "engine/base/text.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/reports/reporter.h"
#include "services/social/kochava.h"
#include "services/stats/stats_data.h"
#include "ui/common/ui_message.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

// DiamondsOf and ShowRechargeDiamond recognise the two cards by these ids, so they must equal the
// productId values in the catalogue.
constexpr std::string_view kWeekCardProduct = "com.vostrel.duzodudev.weekbonus";
constexpr std::string_view kMonthCardProduct = "com.vostrel.duzodudev.monthbonus";

// Relies on the week card, month card and premium ids being consecutive, 20001 to 20003; an item
// numbered between them would count as premium too.
bool IsPremiumItem(int itemId) {
    return itemId >= ItemId(RechargeItem::eItemWeekCard) && itemId <= ItemId(RechargeItem::eItemPremium);
}

// The cards are matched by product before the type is looked at, because their diamonds come from
// the premium model and not from Count. Rows of other types, such as ad removal, give 0.
int DiamondsOf(const RechargeData& row) {
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    if (row.ProduceId == kWeekCardProduct) return premium.GetRewardWeek();
    if (row.ProduceId == kMonthCardProduct) return premium.GetRewardMonth();
    return row.Type == RechargeType::eTypeDiamonds ? premium.getNewShopDiamonds(row.Count) : 0;
}

}  // namespace

/// What one bought product gives. An unknown product gives nothing.
struct QZVRechargeModel::Purchase {
    // The -1 lies outside every item range and matches no row, so an unknown product is neither
    // premium nor able to grow a weight.
    int itemId = -1;
    int weightId = -1;  ///< The catalogue row whose lucky weight grows.
    float price = 0;
    int diamonds = 0;
    int vipCoins = 0;
    int freeDiamonds = 0;  ///< Of the offer on screen: credited already, but shown with the purchase.
    bool removesAds = false;

    // With 20 free diamonds and 140 bought, the player sees 160 while the wallet grows by 140.
    int Shown() const { return freeDiamonds + diamonds; }
};

// Runs in a fixed order: failures leave first, then the product is identified, offer extras are
// added, and the wallet and the records are updated before any event is raised, so listeners find
// the new balance in place.
void QZVRechargeModel::handleIapResult(const std::string& produceId, int eventCode) {
    mIsInPurchasing = false;
    const auto code = static_cast<PaidEventCode>(eventCode);
    const bool isBought = code == PaidEventCode::ePaidEventSucc;
    // Error, cancel and any unknown code end here, before anything is credited or saved.
    if (!isBought && code != PaidEventCode::ePaidEventRestore) {
        QZVUIMessage::QuickMsg("Purchase Failed!");
        QZVReporter::Inst().ReportRecharge(true, false);
        return;
    }

    Purchase purchase = IdentifyPurchase(produceId);
    // Needs the weightId that IdentifyPurchase found, and must precede CreditDiamonds because it
    // raises the amount.
    ApplyPackOffer(purchase);
    AddLuckyGiftWeight(purchase.weightId);

    if (!isBought) {
        // This reads the no-ads flag before the block below sets it. Asked afterwards, the first
        // restore of ad removal would look as if it were already owned.
        const bool isNoAdsOwned = purchase.itemId == ItemId(RechargeItem::eItemRemoveAds) && purchase.removesAds &&
                                  QZVAdsModel::Inst().ReadIsNoAds();
        // Leaving here skips the credit, the payment record and both events for a restore.
        if (IsPremiumItem(purchase.itemId) || isNoAdsOwned) return;
    }
    // Any successful purchase turns ads off, even a diamond pack; a restore does so just for a
    // product that removes them.
    if (isBought || purchase.removesAds) {
        QZVAdsModel::Inst().SaveNoAdsState(1);
        QZVAdsManager::Inst().HideBannerAds();
    }
    CreditDiamonds(produceId, purchase);
    RecordPayment(produceId, purchase);

    QZVEvent::RechargeSuccessEvent.Raise(produceId, purchase.Shown());
    // Restored premium items have already returned above, so this event follows a new purchase.
    if (IsPremiumItem(purchase.itemId)) QZVEvent::PremiumItemPaid.Raise(purchase.itemId);
    if (isBought) {
        ++mPurchaseSuccessNumToday;
        savePurchaseSuccessNumToday();
    }
    QZVReporter::Inst().ReportRecharge(true, false);
}

// More than a lookup: it marks the first-purchase gift or the lucky gift as bought and may flag
// the offer on screen, so call it once for each result.
QZVRechargeModel::Purchase QZVRechargeModel::IdentifyPurchase(const std::string& produceId) {
    const QZVVipModel& vip = QZVVipModel::Inst();
    const auto giftPurchase = [&](RechargeItem item, float price, int diamonds) {
        return Purchase{.itemId = ItemId(item),
                        .weightId = GetRechargeIdForLuckyGift(price),
                        .price = price,
                        .diamonds = diamonds,
                        .vipCoins = vip.GetVipCoinForPrice(price)};
    };

    Purchase purchase;
    if (produceId == mGiftData.ProduceId) {
        SaveFirstRechargeGiftState(1);
        purchase = giftPurchase(RechargeItem::eItemGift, mGiftData.Money, mGiftData.Diamond);
        purchase.removesAds = true;
    } else if (produceId == mLuckyGiftData.ProduceId) {
        purchase = giftPurchase(RechargeItem::eItemLuckyGift, mLuckyGiftData.Money, mLuckyGiftData.Diamond);
        QZVGiftModel& gifts = QZVGiftModel::Inst();
        gifts.SaveLuckyGiftState(true);
        if (gifts.mCurPopGiftType != QZVGiftModelType::eInvalid) {
            // For display alone; the wallet receives the gift's own diamonds.
            purchase.freeDiamonds = gifts.mCurPopGiftParam;
            gifts.setLastPopGiftValue(PopGiftFlagKind(gifts.mCurPopGiftType), true);
        }
    } else if (const VipGiftData& gift = vip.GetVipGiftData(); produceId == gift.ProduceId) {
        purchase = giftPurchase(RechargeItem::eItemVipGift, gift.Price, gift.Diamonds);
        // Replaces the coins that giftPurchase worked out from the price with the VIP gift's own
        // number.
        purchase.vipCoins = vip.GetVipGiftCoin();
    } else if (const RechargeData* row = GetRechargeDataByProductId(produceId)) {
        purchase = {.itemId = row->Id,
                    .weightId = row->Id,
                    .price = row->Money,
                    .diamonds = DiamondsOf(*row),
                    .vipCoins = vip.GetVipCoinForPrice(row->Money),
                    .removesAds = row->Type == RechargeType::eTypeRemoveAds};
    }
    return purchase;
}

// Const for this model, yet it changes the purchase and flags the offer in the gift model. Under
// any other offer it does nothing.
void QZVRechargeModel::ApplyPackOffer(Purchase& purchase) const {
    QZVGiftModel& gifts = QZVGiftModel::Inst();
    if (gifts.mCurPopGiftType != QZVGiftModelType::eLuckyLucky3) return;

    purchase.freeDiamonds = gifts.mCurPopGiftParam;
    if (const RechargeData* row = GetRechargeData(purchase.weightId)) {
        // The free diamonds were paid once as the offer opened, so the multiplier owes one time less.
        const float owedTimes = std::max(0.0f, row->LuckyMul - 1);
        // With 20 free diamonds and a LuckyMul of 3, two times 20 are owed, so 40 join the pack. A
        // LuckyMul of 0 would give -1 times, which the lower bound turns into 0. Fractions are
        // cut: 1.5 on 25 adds 12.
        purchase.diamonds += static_cast<int>(owedTimes * static_cast<float>(purchase.freeDiamonds));
        gifts.setLastPopGiftValue(PopGiftFlagKind(*row), true);
    }
}

void QZVRechargeModel::CreditDiamonds(const std::string& produceId, const Purchase& purchase) {
    // A purchase without diamonds opens no result board.
    if (purchase.diamonds <= 0) return;
    // A listener is a board with a counter, which should not count up until the result board has closed.
    QZVPlayerData::Inst().IncDiamond(purchase.diamonds, !QZVEvent::RechargeSuccessEvent.HasListeners());
    ShowRechargeDiamond(produceId, purchase.Shown());
}

void QZVRechargeModel::RecordPayment(const std::string& produceId, const Purchase& purchase) {
    // A price of 0 leaves the total, the ads and the VIP coins alone, but the visit report, the
    // finish events and the date are still written.
    const bool isPaid = purchase.price > 0;
    if (isPaid) {
        IncAccumulateRecharge(purchase.price);
        QZVAdsManager::Inst().disenableRewardVideo();
        StatsData::shared().newPayment(purchase.price);
    }
    ReportRechargeInfo& visit = QZVReporter::RechargeInfo();
    visit.PayTotalMoney += purchase.price;
    visit.MoneyList.push_back(FormatFloat(purchase.price));
    if (isPaid) QZVPlayerData::Inst().IncVipCoin(purchase.vipCoins);

    QZVSdkHelper::Inst().EventPurchaseFinish(produceId, purchase.price, QZVLevelManager::Inst().mCurrentLevelId);
    QZVKochava::Inst().EventPurchase(purchase.price);
    SaveLastRechargeDate(QZVHelper::ConvertTimeToStr(QZVHelper::Time()));
}

void QZVRechargeModel::ShowRechargeDiamond(const std::string& productId, int diamond) {
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    std::string content;
    if (productId == kMonthCardProduct) {
        content = fmt::format("Daily Reward +{0}[diamond]      in a month", premium.GetRewardMonth());
    } else if (productId == kWeekCardProduct) {
        content = fmt::format("Daily Reward +{0}[diamond]      in a week", premium.GetRewardWeek());
    }
    // The amount is captured by value because the board calls this after the function has
    // returned.
    const Callback announce = [diamond] { QZVPlayerData::Inst().AnnounceCredit(diamond); };
    Boards().OpenUI("RechargeDiamond", {"Purchase Success", std::to_string(diamond), content, announce});
}

// `times` is a running total, so the difference from the saved count is what is new. With 3 saved
// and 5 reported at 9.99, coins are worked out once for 19.98. Saving the 5 makes a repeated
// report yield 0 renewals and no further coins.
void QZVRechargeModel::handleSubscribeInfo(const std::string& produceId, int times, std::int64_t expDate,
                                           std::int64_t transId) {
    const RechargeData* row = GetRechargeDataByProductId(produceId);
    if (!row || row->Type != RechargeType::eTypePremium || row->Id != ItemId(RechargeItem::eItemPremium)) {
        QZVTools::Log("Subscribe info error: {}, {}, {}", produceId, expDate, transId);
        return;
    }

    QZVPremiumModel& premium = QZVPremiumModel::Inst();
    if (const int renewals = times - premium.getPremiumTimes(); renewals > 0) {
        if (row->Money > 0) {
            const float paid = row->Money * static_cast<float>(renewals);
            QZVPlayerData::Inst().IncVipCoin(QZVVipModel::Inst().GetVipCoinForPrice(paid));
        }
        premium.setPremiumTimes(times);
    }
    // Also runs without a new renewal, so the end date follows the latest report.
    premium.renewSubscribeInfo(row->Id, expDate, transId);
}

}  // namespace lune
