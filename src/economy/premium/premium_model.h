#pragma once

#include <cstdint>
#include <string>

#include "core/game/module.h"
#include "economy/premium/premium_item.h"
#include "engine/base/singleton.h"

namespace lune {

/// Runs the week and month cards, which pay diamonds daily, and the membership, which scales prices and rewards.
class QZVPremiumModel : public QZVIModule, public Singleton<QZVPremiumModel> {
public:
    Task OnInit() override;
    void OnUnInit() override;

    bool isWeekCardValid() const { return mPremiumData.mWeekCard.isItemValid(); }
    bool isMonthCardValid() const { return mPremiumData.mMonthCard.isItemValid(); }
    bool isPremiumValid() const { return mPremiumData.mPremiumMembership.isItemValid(); }
    bool isAllPremiumValid() const { return isWeekCardValid() && isMonthCardValid() && isPremiumValid(); }
    int getWeekCardLeftDays() const { return mPremiumData.mWeekCard.getLeftDays(); }
    int getMonthCardLeftDays() const { return mPremiumData.mMonthCard.getLeftDays(); }
    std::string getWeekCardLastDate() const { return mPremiumData.mWeekCard.getLastDate(); }
    std::string getMonthCardLastDate() const { return mPremiumData.mMonthCard.getLastDate(); }
    void endWeekCard() { mPremiumData.mWeekCard.end(); }
    void endMonthCard() { mPremiumData.mMonthCard.end(); }

    void payForWeekCard();
    void payForMonthCard();
    void subscribePremium();
    void unsubscribePremium();
    /// Starts the item that was paid for. Its time counts from now, also when it was still running.
    void OnPremiumItemPaid(int itemId);
    void renewPremium(const PremiumItem& /*item*/) {}
    void renewSubscribeInfo(int itemId, std::int64_t expDate, std::int64_t transid);
    int getPremiumTimes() const;
    void setPremiumTimes(int times);

    // An amount as it is for this player: scaled while the membership runs, else unchanged.
    int getNewDailyReward(int orgReward) const { return Scaled(orgReward, cfgRewardScale); }
    int getNewHintCost(int orgCost) const { return Scaled(orgCost, cfgHintScale); }
    int getNewShopDiamonds(int orgDiamond) const { return Scaled(orgDiamond, cfgShopScale); }

    // The cards' daily diamonds, paid together once a calendar day.
    int GetRewardWeek() const { return cfgRewardForWeek; }
    int GetRewardMonth() const { return cfgRewardForMonth; }
    bool IsReceiveCardRewardToday() const;
    void SaveReceiveCardRewardToday();

private:
    int Scaled(int amount, float scale) const;

    QZVPremiumData mPremiumData;
    int cfgDaysForWeek = 7;
    int cfgDaysForMonth = 30;
    int cfgRewardForWeek = 0;
    int cfgRewardForMonth = 0;
    float cfgHintScale = 1;
    float cfgShopScale = 1;
    float cfgRewardScale = 1;
};

}  // namespace lune
