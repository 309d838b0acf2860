/*
 * Compares board templates with the configuration and the premium model, loading them directly
 * without opening a board. The expected sentences are built from configured prices, days and
 * scales, so a change on either side alone fails here. The last test checks that parts meant for
 * special moments are inactive in the template itself.
 */
#include <fmt/format.h>

#include "core/config/game_config_helper.h"
#include "economy/economy_test.h"
#include "economy/store/money.h"
#include "engine/assets/templates.h"
#include "engine/widgets/label.h"

namespace lune {
namespace {

/// No code fills in the premium boards' prices and amounts, so their templates must agree with the configuration.
class PremiumTemplatesTest : public EconomyTest {
protected:
    // The prices and the member's scales come from the models, so these must be running before a
    // test body asks for them.
    PremiumTemplatesTest() { StartEconomy(); }

    static std::string Shown(const std::string& board, const std::string& path) {
        return Templates::Load("Prefabs/UI/" + board)->Require<Label>("Board/" + path)->Text();
    }
    // The item must have a row in the catalogue, since its data is used without a null check.
    static std::string PriceOf(RechargeItem item) {
        return PriceText(QZVRechargeModel::Inst().GetRechargeData(ItemId(item))->Money);
    }
};

TEST_F(PremiumTemplatesTest, CardsPromiseWhatIsConfigured) {
    const std::pair<std::string, RechargeItem> cards[] = {{"Week", RechargeItem::eItemWeekCard},
                                                          {"Month", RechargeItem::eItemMonthCard}};
    // The name serves twice: "Week" gives both the list PremiumWeekCardCfg and the node
    // Cards/Week.
    for (const auto& [name, item] : cards) {
        const ConfigRow terms = Config().Row("Premium" + name + "CardCfg");
        const std::string card = "Cards/" + name;
        EXPECT_EQ(Shown("PremiumScene", card + "/BuyBtn/Label"), PriceOf(item));
        EXPECT_EQ(Shown("PremiumScene", card + "/Reward"), fmt::format("{} at once", terms.Int("RewardMore")));
        EXPECT_EQ(Shown("PremiumScene", card + "/Daily"), fmt::format("and daily for {} days", terms.Int("LastDays")));
    }
}

TEST_F(PremiumTemplatesTest, TheMembershipPromisesWhatItGives) {
    // The membership has to be running before its numbers are read, as the scales belong to
    // members.
    StartPremium(RechargeItem::eItemPremium);
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    const std::string board = "PremiumDetailBoard";
    EXPECT_EQ(Shown(board, "SubscribeBtn/Label"), PriceOf(RechargeItem::eItemPremium));
    // A base of 100 turns the scaled amounts into percentages: a pack of 100 that grows to 150
    // must read "50% more", and a hint cost of 80 "20% less".
    EXPECT_EQ(Shown(board, "Hints/Label"), fmt::format("Hints cost {}% less", 100 - premium.getNewHintCost(100)));
    EXPECT_EQ(Shown(board, "Packs/Label"), fmt::format("Packs hold {}% more", premium.getNewShopDiamonds(100) - 100));
    EXPECT_EQ(Shown(board, "Rewards/Label"), fmt::format("Daily rewards x{}", premium.getNewDailyReward(1)));
}

TEST_F(PremiumTemplatesTest, WhatOnlyShowsWhenCalledForStartsHidden) {
    const std::pair<const char*, std::vector<std::string>> kHidden[] = {
        {"Dress",
         {"BottomAnchor/Window/Mother", "BottomAnchor/Window/ItemTemplate/Lock",
          "BottomAnchor/Window/ItemTemplate/ComingSoon", "BottomAnchor/Window/SelectFrame"}},
        {"Sign", {"CollectUI"}},
        {"Recharge", {"Board/ItemTemplate/NewCount", "Board/SpecialItem/NewCount"}},
        {"Quest", {"Board/TemplateItem/TopItem", "Board/TemplateItem/NormalItem/Board/Complete"}},
        {"RechargeDiamond", {"Board/DiamondFly"}},
        {"BonusReward", {"Board/FlyDiamond"}},
        {"MoreLuck", {"CollectDiamond"}},
    };
    for (const auto& [board, paths] : kHidden) {
        const Ref<Node> root = Templates::Load(std::string("Prefabs/UI/") + board);
        // The table's list is const, so Sign's seven numbered cells are added to a copy, which
        // makes 1 + 7 = 8 paths for that board.
        std::vector<std::string> all = paths;
        if (std::string_view(board) == "Sign") {
            for (int day = 1; day <= 7; ++day) all.push_back(fmt::format("NormalUI/Rewards/Day{}/NewNum", day));
        }
        for (const std::string& path : all) EXPECT_FALSE(root->Require(path)->IsActiveSelf()) << board << "/" << path;
    }
}

}  // namespace
}  // namespace lune
