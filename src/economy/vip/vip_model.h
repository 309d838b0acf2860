#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// One VIP tier.
struct VipData {
    int VipLevel = 0;
    int VipCoin = 0;        ///< The coin total that reaches the tier.
    std::string DressGift;  ///< Icons of the tier's dresses, joined by "|".
    int DailyDiamond = 0;
};

/// The VIP gift product.
struct VipGiftData {
    float Price = 0;
    float VipCoinMul = 0;
    int Diamonds = 0;
    std::string ProduceId;
};

/// The table of VIP tiers and the rate at which money earns VIP coins. The player's own coins are the wallet's.
class QZVVipModel : public QZVIModule, public Singleton<QZVVipModel> {
public:
    Task OnInit() override;
    void OnUnInit() override;

    /// Null for a tier that the table lacks.
    const VipData* GetVipData(int vipLv) const;
    int GetVipLevelWithVipCoin(int vipCoin) const;
    int GetMaxVipLevel() const { return static_cast<int>(mVipDataDic.size()) - 1; }
    /// The tier that a player of this tier works towards; the highest tier is its own next.
    const VipData& GetNextVipData(int vipLv) const;
    /// How full the progress bar is. It is measured from 0 coins, and passes 1 at the highest tier.
    float GetVipProgress(int vipLv, int vipCoin) const;
    /// Appends one fill of the progress bar, from fromList[i] to toList[i], for each tier that a gain touches.
    void GetVipChangeList(int fromVipCoin, int toVipCoin, std::vector<float>& fromList,
                          std::vector<float>& toList) const;

    /// The VIP coins that paying this price earns.
    int GetVipCoinForPrice(float money) const;
    const VipGiftData& GetVipGiftData() const { return mVipGiftData; }
    /// The VIP coins that the VIP gift earns, with its multiplier.
    int GetVipGiftCoin() const;

    void OnVipLevelChange(int preLv, int curLv, int preVipCoin, int curVipCoin);

    int mRate = 0;  ///< VIP coins for each whole dollar.

private:
    void LoadConfig();

    std::map<int, VipData> mVipDataDic;
    VipGiftData mVipGiftData;
};

}  // namespace lune
