#pragma once

#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "core/event.h"
#include "core/player_data.h"
#include "economy/dress/dress_manager.h"
#include "economy/dress/dress_model.h"
#include "economy/offers/gift_model.h"
#include "economy/premium/premium_model.h"
#include "economy/quests/quest_model.h"
#include "economy/store/recharge_model.h"
#include "economy/vip/vip_model.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"
#include "services/ads/ads_model.h"
#include "services/stats/stats_data.h"
#include "support/model_test.h"
#include "ui/framework/ui_manager.h"

namespace lune {

/// For tests of the economy's rules on the shipped configuration. No frames run, so boards never finish opening.
class EconomyTest : public ModelTest {
protected:
    using Change = std::pair<int, int>;

    static constexpr int kStartBalance = 400;

    /// Starts the economy on whatever the test has put in the store.
    void StartEconomy() {
        StatsData::shared();
        Start<LevelConfigHelper, QZVRechargeModel, QZVAdsModel, QZVDressModel, QZVPlayerData, QZVLevelModel,
              QZVDressManager, QZVVipModel, QZVPremiumModel, QZVGiftModel, QZVQuestModel>();
        QZVEvent::DiamondChangeEvent.Add([this](int before, int after) { mAnnounced.emplace_back(before, after); });
    }

    static int Balance() { return QZVPlayerData::Inst().mDiamond; }
    static int Gain() { return Balance() - kStartBalance; }
    static std::string Product(const std::string& name) { return "com.vostrel.duzodudev." + name; }
    static void Buy(const std::string& name, PaidEventCode code = PaidEventCode::ePaidEventSucc) {
        QZVRechargeModel::Inst().handleIapResult(Product(name), static_cast<int>(code));
    }
    static void StartPremium(RechargeItem item) { QZVEvent::PremiumItemPaid.Raise(ItemId(item)); }

    /// The arguments that a board was last asked to open with; empty when it never was.
    static ArgList OpenedWith(const std::string& board) {
        const auto state = Boards().GetUIState(board);
        return state ? state->mOpenArgs : ArgList();
    }

    std::vector<Change> mAnnounced;  ///< Every DiamondChangeEvent.
};

}  // namespace lune
