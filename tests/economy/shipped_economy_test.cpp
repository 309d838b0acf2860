// The economy's rules on the configuration that the game ships with.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "core/config/game_config_helper.h"
#include "economy/dress/dress_data.h"
#include "economy/economy_test.h"
#include "economy/offers/pop_board_data.h"
#include "engine/base/text.h"

namespace lune {
namespace {

/// The columns of every list that the economy reads, by how the readers take them.
struct ListColumns {
    const char* list;
    // These cells must be JSON integers; a 5.0 would fail. The columns under numbers may hold
    // either kind.
    std::vector<const char*> integers;
    // The default lets a list without fractional columns leave this out of its initializer.
    std::vector<const char*> numbers = {};
};

// A list added here also needs the expected count in the first test raised. InitWeight and
// LuckyMul are the two columns whose cells may be absent.
const ListColumns kEconomyLists[] = {
    {"RechargeCfg", {"Id", "Type", "Count", "InitWeight"}, {"Money", "LuckyMul"}},
    {"GiftCfg", {"Diamond", "RemoveAds"}, {"Money"}},
    {"LuckyGiftCfg", {"Diamond"}, {"Money"}},
    {"PremiumWeekCardCfg", {"LastDays", "RewardMore"}},
    {"PremiumMonthCardCfg", {"LastDays", "RewardMore"}},
    {"PremiumMembershipCfg", {}, {"HintScale", "ShopScale", "RewardScale"}},
    {"NormalPlayerPopBoardCfg",
     {"no", "levelGameTime", "triggerDiamonds", "fillWrongNum", "byLastTrigger", "popParam", "dayLimitNum",
      "levelLimitNum", "leaveRewardVideoDays", "popType"}},
    {"VipPlayerPopBoardCfg",
     {"no", "levelGameTime", "triggerDiamonds", "fillWrongNum", "byLastTrigger", "popParam", "dayLimitNum",
      "levelLimitNum"}},
    {"GiftPopBoardCfg", {"diamond"}},
    {"ComeBackGiftCfg", {"leaveDays", "rewardDiamonds", "maxTriggerTimes"}},
    {"VipCfg", {"VipLevel", "VipCoin", "DailyDiamond"}},
    {"VipExchangeRateCfg", {"Rate"}},
    {"VipGiftCfg", {"Diamonds"}, {"Price", "VipCoinMul"}},
    {"DressCfg", {"SubjectId", "Type", "Num", "UnlockType"}},
    {"QuestCfg", {"type", "stage", "target", "rewardDiamond"}},
    {"QuestDescriptionCfg", {"type"}},
    {"QuestCupCfg", {"point"}},
    {"SignCfg", {"day", "diamond", "type"}},
};

class ShippedEconomy : public EconomyTest {
protected:
    // Several tests compare the raw rows with what the models made of them, so the models are
    // started on the same configuration.
    ShippedEconomy() { StartEconomy(); }

    static std::vector<ConfigRow> Rows(const char* list) { return Config().Rows(list); }
    static std::vector<int> Column(const char* list, const char* column) {
        std::vector<int> values;
        // An absent cell becomes -1, which fails the checks for positive or ordered values instead
        // of passing as a plausible number.
        for (const ConfigRow& row : Rows(list)) values.push_back(row.Int(column, -1));
        return values;
    }
};

TEST_F(ShippedEconomy, ListsHoldCellsOfTheTypesThatTheirReadersTake) {
    ASSERT_EQ(std::size(kEconomyLists), 18u);
    for (const ListColumns& list : kEconomyLists) {
        const int rows = Config().getListSize(list.list);
        // An empty list would otherwise pass unnoticed, because the loop below would have no row
        // to look at.
        EXPECT_GT(rows, 0) << list.list;
        for (int row = 0; row < rows; ++row) {
            // GoogleTest evaluates a streamed message only when the check fails, so this text is
            // not built for good cells.
            const auto where = [&](const char* column) { return fmt::format("{}[{}].{}", list.list, row, column); };
            for (const char* column : list.integers) {
                const nlohmann::json* cell = Config().getCfgValue(list.list, column, row);
                // Only the packs that the lucky weights pick from start with a weight.
                if (!cell && std::string_view(column) == "InitWeight") continue;
                EXPECT_TRUE(cell && cell->is_number_integer()) << where(column);
            }
            for (const char* column : list.numbers) {
                const nlohmann::json* cell = Config().getCfgValue(list.list, column, row);
                // A row that sells no diamonds may lack this multiplier. The catalogue test
                // demands at least 1 from the diamond packs.
                if (!cell && std::string_view(column) == "LuckyMul") continue;
                EXPECT_TRUE(cell && cell->is_number()) << where(column);
            }
        }
    }
}

TEST_F(ShippedEconomy, TheCatalogueSellsWhatTheStoreAndTheOffersExpect) {
    std::map<int, int> types;
    std::vector<std::string> products;
    for (const ConfigRow& row : Rows("RechargeCfg")) {
        const int id = row.Int("Id");
        // emplace refuses an id that is already there and says so in second, so a repeat is caught
        // without a separate search.
        EXPECT_TRUE(types.emplace(id, row.Int("Type")).second) << "two rows of id " << id;
        products.push_back(row.Str("productId"));
        const bool isLuckyPack = id >= 2 && id <= 6;
        // The comparison works both ways: packs 2 to 6 must have a starting weight, and a weight
        // on another id fails too.
        EXPECT_EQ(Config().getCfgValue("RechargeCfg", "InitWeight", row.Index()) != nullptr, isLuckyPack) << id;
        if (row.Int("Type") == static_cast<int>(RechargeType::eTypeDiamonds)) {
            EXPECT_GT(row.Int("Count"), 0) << id;
            EXPECT_GE(row.Float("LuckyMul"), 1) << id;
        }
    }
    // Comparing the whole map catches a lost row, an added one and a changed type in a single
    // check.
    EXPECT_EQ(types,
              (std::map<int, int>{
                  {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {20001, 4}, {20002, 4}, {20003, 4}}));
    // Rows are counted from 0 and taken by position, so a row inserted further up would shift
    // these two even with the ids unchanged.
    EXPECT_EQ(Config().Row("RechargeCfg", 8).Str("productId"), Product("weekbonus"));
    EXPECT_EQ(Config().Row("RechargeCfg", 9).Str("productId"), Product("monthbonus"));

    // The names from the gift lists join those of the catalogue because a store result brings just
    // a product name and a code; a name used twice could not be told apart. VipGiftCfg spells its
    // column ProductId, with a capital P.
    for (const char* list : {"GiftCfg", "LuckyGiftCfg"}) products.push_back(Config().Row(list).Str("productId"));
    products.push_back(Config().Row("VipGiftCfg").Str("ProductId"));
    std::set<std::string> distinct;
    for (const std::string& product : products) {
        EXPECT_FALSE(product.empty());
        EXPECT_EQ(product.find('|'), std::string::npos) << product << " would break the plug-in's answer";
        EXPECT_TRUE(distinct.insert(product).second) << product << " is sold twice";
    }

    // The store's special cell and the banner's product.
    EXPECT_EQ(Config().Row("RechargeCfg", 1).Int("Id"), 2);
    // This stops the test before the next line follows the pointer.
    ASSERT_TRUE(QZVRechargeModel::Inst().GetStoreBannerData());
    EXPECT_EQ(QZVRechargeModel::Inst().GetStoreBannerData()->Id, 4);
}

TEST_F(ShippedEconomy, CardsAndGiftsGiveWhatTheyPromise) {
    // The lengths are fixed at 7 and 30 days, whereas the reward at purchase may be tuned freely
    // as long as it stays positive.
    EXPECT_EQ(Config().Row("PremiumWeekCardCfg").Int("LastDays"), 7);
    EXPECT_EQ(Config().Row("PremiumMonthCardCfg").Int("LastDays"), 30);
    for (const char* card : {"PremiumWeekCardCfg", "PremiumMonthCardCfg"}) {
        EXPECT_GT(Config().Row(card).Int("RewardMore"), 0) << card;
    }

    const std::vector<ConfigRow> kinds = Rows("GiftPopBoardCfg");
    // A fatal check, because kinds 0 and 2 are picked by index further down.
    ASSERT_EQ(kinds.size(), 5u);
    for (const ConfigRow& kind : kinds) {
        EXPECT_GT(kind.Int("diamond"), 0) << kind.Index();
        EXPECT_FALSE(kind.Str("title").empty()) << kind.Index();
        EXPECT_FALSE(kind.Str("introduce").empty()) << kind.Index();
    }

    // The lucky pack must be worth paying for next to any free gift beside it.
    std::vector<int> freeGifts{kinds[0].Int("diamond"), kinds[2].Int("diamond")};
    for (const ConfigRow& row : Rows("NormalPlayerPopBoardCfg")) freeGifts.push_back(row.Int("popParam"));
    const int luckyPack = Config().Row("LuckyGiftCfg").Int("Diamond");
    // A pack of 360 allows free gifts of up to 180 diamonds; 181 would already fail, as 2 * 181 =
    // 362.
    for (const int free : freeGifts) EXPECT_GE(luckyPack, 2 * free);

    // A pack bought in the pack offer multiplies the free diamonds: no fraction may be lost.
    for (const ConfigRow& strategy : Rows("VipPlayerPopBoardCfg")) {
        const int base = strategy.Int("popParam");
        EXPECT_GT(base, 0);
        for (int id = 2; id <= 6; ++id) {
            // A multiplier of 2.5 works with 30 free diamonds, giving 75, but not with 25, where
            // 62.5 would lose half a diamond.
            const float times = QZVRechargeModel::Inst().GetRechargeData(id)->LuckyMul * static_cast<float>(base);
            EXPECT_EQ(times, std::floor(times)) << "pack " << id << " with " << base;
        }
    }

    const ConfigRow comeBack = Config().Row("ComeBackGiftCfg");
    EXPECT_GE(comeBack.Int("maxTriggerTimes"), 1);
    EXPECT_GT(comeBack.Int("rewardDiamonds"), 0);
    EXPECT_FALSE(comeBack.Str("giftIntroduce").empty());
}

TEST_F(ShippedEconomy, OffersAreWellFormedAndRare) {
    // The loaders drop a row whose range has no bar, so an equal count proves that none was lost.
    // The check is fatal because the rules below read the raw rows and would not notice.
    ASSERT_EQ(LoadNormalPlayerStrategies().size(), Rows("NormalPlayerPopBoardCfg").size()) << "a range lacks its bar";
    ASSERT_EQ(LoadVipPlayerStrategies().size(), Rows("VipPlayerPopBoardCfg").size()) << "a range lacks its bar";

    // This set spans both lists, so a time may not recur between them. The strategy numbers start
    // afresh for each list, since both may have a number 1.
    std::set<int> times;
    for (const char* list : {"NormalPlayerPopBoardCfg", "VipPlayerPopBoardCfg"}) {
        int offersADay = 0;
        std::set<int> numbers;
        for (const ConfigRow& row : Rows(list)) {
            SCOPED_TRACE(fmt::format("{} no {}", list, row.Int("no")));
            EXPECT_TRUE(numbers.insert(row.Int("no")).second);
            EXPECT_TRUE(times.insert(row.Int("levelGameTime")).second) << "two offers due at once";
            // A minute of being stuck at the least, once a level and a day at the most.
            EXPECT_GE(row.Int("levelGameTime"), 60);
            EXPECT_GT(row.Int("levelLimitNum"), 0);
            EXPECT_GT(row.Int("dayLimitNum"), 0);
            EXPECT_GE(row.Int("fillWrongNum"), 3);
            // The sum of the day limits is the worst case for one day: limits of 2, 1 and 1 just
            // fit under the cap of 4.
            offersADay += row.Int("dayLimitNum");
        }
        EXPECT_LE(offersADay, 4) << list;
    }
}

TEST_F(ShippedEconomy, VipTiersAndSignInDaysFollowInOrder) {
    const std::vector<int> tiers = Column("VipCfg", "VipLevel");
    // With at least five rows the first threshold can be read below without a further check.
    ASSERT_GE(tiers.size(), 5u);
    const std::vector<int> thresholds = Column("VipCfg", "VipCoin");
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        // A tier's number must equal its place in the list, counted from 0.
        EXPECT_EQ(tiers[tier], static_cast<int>(tier));
        if (tier > 0) {
            // Equal thresholds would leave the lower tier with no range of coins of its own, so
            // the rise must be strict.
            EXPECT_GT(thresholds[tier], thresholds[tier - 1]) << tier;
        }
    }
    // A new player has 0 coins and must already belong to the first tier.
    EXPECT_EQ(thresholds[0], 0);
    EXPECT_GT(Config().Row("VipExchangeRateCfg").Int("Rate"), 0);

    // The exact list matters, because the sign-in board has cells named Day1 to Day7.
    EXPECT_EQ(Column("SignCfg", "day"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    for (const int diamonds : Column("SignCfg", "diamond")) EXPECT_GT(diamonds, 0);
}

TEST_F(ShippedEconomy, EveryQuestLadderRisesAcrossTheWholeGameToAnEndOutOfReach) {
    constexpr int kLevels = 1000;
    constexpr int kEarliestEnd = 600;  // The last stage within reach should not be reached by half the game.
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    // A fatal check, since the loop below asks for every level up to this number.
    ASSERT_GE(levels.GetTotalLevelCount(), kLevels);

    // What a player has earned after each level, for the quests that the catalogue decides.
    std::map<QZVQuestType, std::vector<int>> earned;
    int cookPoints = 0;
    int specialLevels = 0;
    int butterflies = 0;
    for (int id = 1; id <= kLevels; ++id) {
        const AnswerData& level = levels.GetLevel(id);
        cookPoints += level.CookPoint;
        // A level with 9 answers after one with 7 adds 2 butterflies. The count looks one level
        // back, so level 1 must not be a butterfly level.
        if (level.IsButterfly()) {
            ++specialLevels;
            // A butterfly level asks for the words of the level before it and a butterfly for each further one.
            butterflies += static_cast<int>(level.AnswerList.size() - levels.GetLevel(id - 1).AnswerList.size());
        }
        earned[QZVQuestType::CookPoint].push_back(cookPoints);
        earned[QZVQuestType::PassSpecialLevel].push_back(specialLevels);
        earned[QZVQuestType::GetGragonFly].push_back(butterflies);
    }

    const QZVQuestModel& quests = QZVQuestModel::Inst();
    std::map<QZVQuestType, int> stagesWithinReach;
    std::map<QZVQuestType, int> descriptions;
    // operator[] begins at 0, so a quest without a description shows up as 0 and one described
    // twice as 2.
    for (const ConfigRow& row : Rows("QuestDescriptionCfg")) ++descriptions[row.Enum<QZVQuestType>("type")];
    for (int type = 1; type <= 5; ++type) {
        const auto quest = static_cast<QZVQuestType>(type);
        SCOPED_TRACE(fmt::format("quest {}", type));
        EXPECT_EQ(descriptions[quest], 1);
        EXPECT_NE(quests.getQuestDescription(quest).find("{0}"), std::string::npos);

        std::vector<int> targets;
        // The loop has no bound of its own. It ends at the 99999 target, or the fatal check on a
        // null row leaves the test when the ladder stops early.
        for (int stage = 1;; ++stage) {
            const QZVQuestCfgData* row = quests.getQuestData(quest, stage);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->stage, stage);
            EXPECT_GT(row->rewardDiamond, 0);
            // The first stage has no predecessor, and back() on an empty vector would be
            // undefined.
            if (!targets.empty()) {
                EXPECT_GT(row->target, targets.back());
            }
            targets.push_back(row->target);
            if (row->target == 99999) break;
        }
        // This also guards the index size() - 2 used for the last reachable target.
        ASSERT_GE(targets.size(), 5u);
        EXPECT_EQ(targets.back(), 99999) << "the ladder needs a last stage out of reach";
        // The closing 99999 is left out. As stages count from 1, the result is also the number of
        // the last reachable stage and is used as such below.
        stagesWithinReach[quest] = static_cast<int>(targets.size()) - 1;

        const int lastReachable = targets[targets.size() - 2];
        // The catalogue decides three of the quests. The jars and the dresses have no totals here
        // and get their own checks after the loop.
        if (const auto found = earned.find(quest); found != earned.end()) {
            const std::vector<int>& totals = found->second;
            EXPECT_LE(lastReachable, totals.back()) << "out of reach in " << kLevels << " levels";
            // Index 599 is the total after level 600, and the last reachable target must lie above
            // it: a total of 900 there would need a target of 901 or more.
            EXPECT_GT(lastReachable, totals[kEarliestEnd - 1]) << "over by level " << kEarliestEnd;
        }
    }

    // A jar takes ten bonus words: the jars' ladder should ask for about one a level, the dresses' for most of them.
    const int bonusWordsPerJar = levels.mExtraWordRewardCount;
    const int lastJars =
        quests.getQuestData(QZVQuestType::FillCandyJar, stagesWithinReach[QZVQuestType::FillCandyJar])->target;
    // With ten words to a jar, the last target must lie between 60 and 200 jars.
    EXPECT_GE(lastJars * bonusWordsPerJar, kEarliestEnd);
    EXPECT_LE(lastJars * bonusWordsPerJar, 2 * kLevels);
    int collectable = 0;
    // Free dresses have the condition "0" and are left out, as they don't have to be won.
    for (const ConfigRow& row : Rows("DressCfg")) collectable += row.Str("UnlockCondition") != "0" ? 1 : 0;
    const int lastDresses =
        quests.getQuestData(QZVQuestType::CollectDress, stagesWithinReach[QZVQuestType::CollectDress])->target;
    EXPECT_LE(lastDresses, collectable);
    // The integer division rounds the lower bound down: 45 dresses to win allow a last target of
    // 22.
    EXPECT_GE(lastDresses, collectable / 2);

    int cupPoints = 0;
    // A claimed stage earns one cup point, so the stages within reach add up to the most that a
    // player can collect.
    for (const auto& [quest, stages] : stagesWithinReach) cupPoints += stages;
    std::vector<int> cups = Column("QuestCupCfg", "point");
    // is_sorted accepts equal neighbours, so 3, 5, 5 would pass it; adjacent_find is there to
    // catch the repeat.
    EXPECT_TRUE(std::ranges::is_sorted(cups) && std::ranges::adjacent_find(cups) == cups.end());
    EXPECT_LE(cups.back(), cupPoints) << "the last cup cannot be won";
}

TEST_F(ShippedEconomy, DressesFillEveryPlaceAndAreWonInEveryWay) {
    const QZVDressModel& dresses = QZVDressModel::Inst();
    // These four places have fixed sizes. Subjects 2 and 3 need at least four dresses a place, and
    // the remaining places just have to hold something.
    const std::map<std::string, std::size_t> kCounts{{"1_1", 5}, {"4_1", 5}, {"4_2", 5}, {"5_1", 3}};
    std::set<DressUnlockType> ways;
    int pairs = 0;
    std::size_t listed = 0;
    for (int subject = 1; subject <= std::ssize(kDressTypeCounts); ++subject) {
        for (int type = 1; type <= kDressTypeCounts[subject - 1]; ++type) {
            const std::string pair = fmt::format("{}_{}", subject, type);
            SCOPED_TRACE(pair);
            const DressList* list = dresses.GetDressDataList(subject, type);
            ASSERT_TRUE(list && !list->empty());
            ++pairs;
            // The sum is compared with the raw row count at the end, which reveals a row whose
            // subject or type is outside the loops.
            listed += list->size();
            if (const auto count = kCounts.find(pair); count != kCounts.end()) {
                EXPECT_EQ(list->size(), count->second);
            } else if (subject == 2 || subject == 3) {
                EXPECT_GE(list->size(), 4u);
            }
            for (std::size_t i = 0; i < list->size(); ++i) {
                const DressData& dress = *(*list)[i];
                // The number follows from the place in the list, so there can be no gap or repeat:
                // the second dress of 1_1 has Num 2.
                EXPECT_EQ(dress.Num, static_cast<int>(i) + 1);
                // This equality also works both ways: the first dress must be free, and a later
                // free one fails.
                EXPECT_EQ(dress.UnlockType == DressUnlockType::eLevel && dress.UnlockCondition == "0", i == 0)
                    << "only the first dress of " << pair << " is free";
                ways.insert(dress.UnlockType);
                if (dress.UnlockType == DressUnlockType::eVip) {
                    // A condition above the highest tier could not be met.
                    EXPECT_LE(ParseInt(dress.UnlockCondition), QZVVipModel::Inst().GetMaxVipLevel());
                }
                if (dress.UnlockType == DressUnlockType::eContinuousLogin) {
                    // A streak of one day would be met by a single login.
                    EXPECT_GE(ParseInt(dress.UnlockCondition), 2);
                }
            }
        }
    }
    EXPECT_EQ(pairs, 11);
    EXPECT_EQ(listed, Rows("DressCfg").size()) << "a dress outside the eleven places";
    // The set must match exactly, so a way that no dress uses fails just as an unexpected one
    // does.
    EXPECT_EQ(ways, (std::set{DressUnlockType::eLevel, DressUnlockType::eVip, DressUnlockType::eContinuousLogin}));

    // Old saves are given these at those levels, which must not be before the dresses are won.
    for (const auto& [id, level] : {std::pair{"1_1_2", 8}, {"1_2_2", 8}, {"2_1_2", 20}, {"2_2_2", 20}, {"2_3_2", 20}}) {
        const DressData* dress = dresses.GetDressData(id);
        ASSERT_TRUE(dress) << id;
        EXPECT_EQ(dress->UnlockType, DressUnlockType::eLevel) << id;
        // A save past level 8 is given 1_1_2. A condition of 8 or lower agrees with that, while 9
        // would hand it over a level early.
        EXPECT_LE(ParseInt(dress->UnlockCondition), level) << id;
    }
}

}  // namespace
}  // namespace lune
