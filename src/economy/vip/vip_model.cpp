/*
 * Turns configuration tables into answers about VIP tiers, progress and coins. The queries rest on
 * a rule that LoadConfig checks: tiers run from 0 without a gap, so the highest one is the table's
 * size less one. OnInit must therefore run before they are used, and OnUnInit empties the tiers
 * again. Level changes arrive as events and are passed on as tier milestones.
 */
#include "economy/vip/vip_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/bridge/sdk_helper.h"
#include "core/config/game_config_helper.h"
#include "core/event.h"
#include "core/tools.h"
#include "economy/store/money.h"

namespace lune {
namespace {

constexpr auto VIP_CONFIG_NAME = "VipCfg";
constexpr auto VIP_EXCHANGE_RATE_NAME = "VipExchangeRateCfg";
constexpr auto VIP_GIFT_CONFIG_NAME = "VipGiftCfg";

/// The milestones of tiers 1, 2 and 3.
constexpr std::array kTierEvents{FB_EVENT_LIST::FBEL_UnlockVipLevel1_6_0, FB_EVENT_LIST::FBEL_UnlockVipLevel2_6_1,
                                 FB_EVENT_LIST::FBEL_UnlockVipLevel3_6_2};

}  // namespace

Task QZVVipModel::OnInit() {
    LoadConfig();
    QZVEvent::VipLevelChangeEvent.Add(this, &QZVVipModel::OnVipLevelChange);
    co_return;
}

void QZVVipModel::OnUnInit() {
    mVipDataDic.clear();
    QZVEvent::VipLevelChangeEvent.Remove(this, &QZVVipModel::OnVipLevelChange);
}

void QZVVipModel::LoadConfig() {
    for (const ConfigRow& row : Config().Rows(VIP_CONFIG_NAME)) {
        const int tier = row.Int("VipLevel");
        mVipDataDic[tier] = {tier, row.Int("VipCoin"), row.Str("DressGift"), row.Int("DailyDiamond")};
    }
    // The highest tier is derived from the number of entries, so a gap shows up here: tiers 0, 1
    // and 3 make a size of 3, and the check for tier 2 fails.
    for (int tier = 0; tier <= GetMaxVipLevel(); ++tier) {
        QZVTools::Assert(mVipDataDic.contains(tier), "{} lacks tier {}", VIP_CONFIG_NAME, tier);
    }
    mRate = Config().Row(VIP_EXCHANGE_RATE_NAME).Int("Rate");
    const ConfigRow gift = Config().Row(VIP_GIFT_CONFIG_NAME);
    mVipGiftData = {gift.Float("Price"), gift.Float("VipCoinMul"), gift.Int("Diamonds"), gift.Str("ProductId")};
}

const VipData* QZVVipModel::GetVipData(int vipLv) const {
    const auto tier = mVipDataDic.find(vipLv);
    return tier == mVipDataDic.end() ? nullptr : &tier->second;
}

// Steps down from the highest tier to the first whose threshold is met, so thresholds must rise
// with the tier. Tier 0 is the answer for too few coins, whatever its own row says, and for an
// empty table.
int QZVVipModel::GetVipLevelWithVipCoin(int vipCoin) const {
    int tier = std::max(GetMaxVipLevel(), 0);
    while (tier > 0 && vipCoin < mVipDataDic.at(tier).VipCoin) --tier;
    return tier;
}

const VipData& QZVVipModel::GetNextVipData(int vipLv) const {
    return mVipDataDic.at(vipLv < GetMaxVipLevel() ? std::max(vipLv, 0) + 1 : GetMaxVipLevel());
}

float QZVVipModel::GetVipProgress(int vipLv, int vipCoin) const {
    return static_cast<float>(vipCoin) / static_cast<float>(GetNextVipData(vipLv).VipCoin);
}

// With tiers 1 and 2 at 100 and 300 coins, going from 50 to 150 appends the fills 0.5 to 1 and 0
// to 0.5. Nothing is appended when the second total lies in a lower tier.
void QZVVipModel::GetVipChangeList(int fromVipCoin, int toVipCoin, std::vector<float>& fromList,
                                   std::vector<float>& toList) const {
    const int first = GetVipLevelWithVipCoin(fromVipCoin);
    const int last = GetVipLevelWithVipCoin(toVipCoin);
    for (int tier = first; tier <= last; ++tier) {
        fromList.push_back(tier == first ? GetVipProgress(tier, fromVipCoin) : 0);
        toList.push_back(tier == last ? GetVipProgress(tier, toVipCoin) : 1);
    }
}

int QZVVipModel::GetVipCoinForPrice(float money) const {
    return mRate * WholeDollars(money);
}

int QZVVipModel::GetVipGiftCoin() const {
    const auto plain = static_cast<float>(GetVipCoinForPrice(mVipGiftData.Price));
    // Rounds up, so 25 coins at a multiplier of 1.5 give 38.
    return static_cast<int>(std::ceil(mVipGiftData.VipCoinMul * plain));
}

void QZVVipModel::OnVipLevelChange(int preLv, int curLv, int /*preVipCoin*/, int /*curVipCoin*/) {
    // A jump reports each tier passed: from 1 to 3 sends the events of tiers 2 and 3. A drop sends
    // none, and tiers beyond the end of kTierEvents are cut off.
    const int last = std::min<int>(curLv, kTierEvents.size());
    for (int tier = std::max(preLv, 0) + 1; tier <= last; ++tier) {
        QZVSdkHelper::Inst().EventFB(kTierEvents[tier - 1], 0);
    }
}

}  // namespace lune
