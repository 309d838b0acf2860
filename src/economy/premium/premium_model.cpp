/*
 * Loads the premium items and their configured terms, and starts or renews items as payments are
 * reported. A purchase leaves through the recharge model and comes back as PremiumItemPaid with an
 * item id; the handler then sets the expiry, saves it and raises PremiumItemUpdate.
 * renewSubscribeInfo instead takes the membership's expiry as given. Prices and rewards pass
 * through Scaled, which depends on the membership being valid at the moment of the call.
 */
#include "economy/premium/premium_model.h"

#include <cmath>

#include "core/bridge/sdk_helper.h"
#include "core/config/game_config_helper.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/timer.h"
#include "core/tools.h"
#include "economy/store/recharge_model.h"
#include "engine/base/clock.h"

namespace lune {
namespace {

// Both texts are keys in the store, so another spelling would lose the values already saved.
constexpr auto strPremiumTimes = "PremiumMembershipTimes";
constexpr auto kCardRewardDateKey = "PremiumReciveDate1";

constexpr std::int64_t kMembershipSeconds = 30 * 24 * 60 * 60;
constexpr float kSubscriptionCheckDelay = 2;

/// A card runs to the last second of the local day that lies so many days ahead.
void StartCard(PremiumItem& card, PremiumType type, int days) {
    const CivilTime today = WallClock::ToLocal(QZVHelper::Time());
    // A 7-day card bought on the 3rd ends on the 10th at 23:59:59, whatever the hour of purchase.
    // The day may run past the month's end, such as 28 + 7 = 35, and FromLocal has to carry it
    // over.
    card.setItem(type, WallClock::FromLocal({today.year, today.month, today.day + days, 23, 59, 59}), "Unknown");
    card.save(type);
}

}  // namespace

Task QZVPremiumModel::OnInit() {
    const ConfigRow week = Config().Row("PremiumWeekCardCfg");
    // The member's present value is the fallback, so a row without LastDays keeps the default from
    // the header.
    cfgDaysForWeek = week.Int("LastDays", cfgDaysForWeek);
    cfgRewardForWeek = week.Int("RewardMore");
    const ConfigRow month = Config().Row("PremiumMonthCardCfg");
    cfgDaysForMonth = month.Int("LastDays", cfgDaysForMonth);
    cfgRewardForMonth = month.Int("RewardMore");
    const ConfigRow membership = Config().Row("PremiumMembershipCfg");
    cfgHintScale = membership.Float("HintScale", 1);
    cfgShopScale = membership.Float("ShopScale", 1);
    cfgRewardScale = membership.Float("RewardScale", 1);

    mPremiumData.init();
    QZVTimer::Inst().After(kSubscriptionCheckDelay, [] { QZVSdkHelper::Inst().IAPCheckSubscribe(); });
    // The handler is added after the stored items are loaded, so loading cannot overwrite an item
    // that was just paid for.
    QZVEvent::PremiumItemPaid.Add(this, &QZVPremiumModel::OnPremiumItemPaid);
    co_return;
}

void QZVPremiumModel::OnUnInit() {
    QZVEvent::PremiumItemPaid.Remove(this, &QZVPremiumModel::OnPremiumItemPaid);
}

void QZVPremiumModel::payForWeekCard() {
    QZVRechargeModel::Inst().iapPayWithItem(RechargeItem::eItemWeekCard);
}

void QZVPremiumModel::payForMonthCard() {
    QZVRechargeModel::Inst().iapPayWithItem(RechargeItem::eItemMonthCard);
}

void QZVPremiumModel::subscribePremium() {
    QZVRechargeModel::Inst().iapPayWithItem(RechargeItem::eItemPremium);
}

void QZVPremiumModel::unsubscribePremium() {
    QZVSdkHelper::Inst().IAPManageSubscribe();
}

void QZVPremiumModel::OnPremiumItemPaid(int itemId) {
    if (itemId == ItemId(RechargeItem::eItemPremium)) {
        PremiumItem& membership = mPremiumData.mPremiumMembership;
        // The membership runs 30 times 24 hours to the second, unlike the cards, which last to the
        // end of a local day.
        membership.setItem(PremiumType::ePremiumMembership, QZVHelper::Time() + kMembershipSeconds, "0");
        membership.save(PremiumType::ePremiumMembership);
        setPremiumTimes(getPremiumTimes() + 1);
    } else if (itemId == ItemId(RechargeItem::eItemWeekCard)) {
        StartCard(mPremiumData.mWeekCard, PremiumType::eWeekCard, cfgDaysForWeek);
    } else if (itemId == ItemId(RechargeItem::eItemMonthCard)) {
        StartCard(mPremiumData.mMonthCard, PremiumType::eMonthCard, cfgDaysForMonth);
    }
    // The event is raised for an unknown id too, although no item has changed then.
    QZVEvent::PremiumItemUpdate.Raise();
}

void QZVPremiumModel::renewSubscribeInfo(int itemId, std::int64_t expDate, std::int64_t /*transid*/) {
    if (itemId != ItemId(RechargeItem::eItemPremium)) return;
    QZVTools::Log("New Subscribe exp date: {}, now: {}", expDate, QZVHelper::Time());

    // Validity is noted before the new date is written, because isPremiumValid reads that same
    // field. Extending a running membership thus raises no event, while a date that ends or
    // revives it does.
    const bool wasValid = isPremiumValid();
    mPremiumData.mPremiumMembership.lastTime = expDate;
    mPremiumData.mPremiumMembership.save(PremiumType::ePremiumMembership);
    if (wasValid != isPremiumValid()) QZVEvent::PremiumItemUpdate.Raise();
}

int QZVPremiumModel::getPremiumTimes() const {
    return Store().getIntDataByKey(strPremiumTimes);
}

void QZVPremiumModel::setPremiumTimes(int times) {
    Store().setIntDataByKey(strPremiumTimes, times);
}

bool QZVPremiumModel::IsReceiveCardRewardToday() const {
    // One date serves both cards. Nothing needs resetting, because the stored value stops matching
    // once the day changes.
    return Store().getIntDataByKey(kCardRewardDateKey) == QZVHelper::getCurDateValue();
}

void QZVPremiumModel::SaveReceiveCardRewardToday() {
    Store().setIntDataByKey(kCardRewardDateKey, QZVHelper::getCurDateValue());
}

int QZVPremiumModel::Scaled(int amount, float scale) const {
    // Fractions are dropped: 25 at a scale of 1.5 is 37.5 and becomes 37.
    return isPremiumValid() ? static_cast<int>(std::floor(scale * static_cast<float>(amount))) : amount;
}

}  // namespace lune
