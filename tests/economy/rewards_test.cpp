// What playing earns: dresses, quest stages and the inbox.

#include "economy/economy_test.h"
#include "economy/inbox/inbox_model.h"
#include "engine/base/text.h"

namespace lune {
namespace {

using testing::ElementsAre;
using enum QZVQuestType;

// The economy is not started here, because several tests must first put an old save in the store.
class RewardsTest : public EconomyTest {
protected:
    static std::vector<std::string> Ids(const DressList* dresses) {
        std::vector<std::string> ids;
        // A null list counts as an empty one. The loop runs over a copy of the pointers, and the
        // dresses themselves stay where they are.
        for (const DressData* dress : dresses ? *dresses : DressList()) ids.push_back(dress->DressId);
        return ids;
    }

    QZVDressModel& mDresses = QZVDressModel::Inst();
    QZVDressManager& mUnlocks = QZVDressManager::Inst();
    QZVQuestModel& mQuests = QZVQuestModel::Inst();
};

TEST_F(RewardsTest, OnlyTheFirstPassOfALevelAnnouncesItsDresses) {
    StartEconomy();
    mUnlocks.LevelFinish(8);
    EXPECT_THAT(Ids(mUnlocks.GetDressReward()), ElementsAre("1_1_2", "1_2_2"));
    // Without this the two dresses above would still be waiting, and the last check could not tell
    // them from new ones.
    mUnlocks.ClearDressReward();

    // Both levels finished below lie before 15, so they count as repeats.
    Store().setIntDataByKey("FINISH_LEVEL", 15);
    mUnlocks.LevelFinish(8);
    mUnlocks.LevelFinish(14);
    EXPECT_FALSE(mUnlocks.HasDressReward());
}

TEST_F(RewardsTest, ASkippedVipTierUnlocksItsDressesUnannounced) {
    StartEconomy();
    // 200 coins jump over the tier at 50 straight to the one at 200. Only the reached tier's
    // dresses are announced.
    QZVPlayerData::Inst().IncVipCoin(200);
    EXPECT_THAT(Ids(mUnlocks.GetDressReward()), ElementsAre("1_1_5", "5_1_3"));
    // The raw read gives the saved flag, which the skipped tier has not set; the other read finds
    // the dress unlocked all the same.
    EXPECT_FALSE(mDresses.RawReadDressUnlockState("2_1_4"));
    EXPECT_TRUE(mDresses.ReadDressUnlockState("2_1_4"));
    EXPECT_FALSE(mDresses.ReadDressUnlockState("2_3_4"));
}

TEST_F(RewardsTest, AnOldSaveKeepsItsDressesAndLosesAChoiceThatIsGone) {
    // Level 12 lies past the 8 that earns 1_2_2 but short of the 20 for 2_1_2, so one flag is
    // written and the other stays absent.
    Store().setIntDataByKey("FINISH_LEVEL", 12);
    Store().setIntDataByKey("CurrentDress_1_1", 2);
    Store().setIntDataByKey("CurrentDress_2_1", 3);
    Store().setIntDataByKey("CurrentDress_5_1", 9);
    Store().setIntDataByKey("CurrentDress_5_2", 3);
    StartEconomy();
    EXPECT_EQ(Saved("DRESS_UNLOCK_1_2_2"), "1");
    EXPECT_EQ(Saved("DRESS_UNLOCK_2_1_2"), "<absent>");
    // One digit stands for each of the eleven places, ordered by subject and then type: 2 for 1_1,
    // 1 for 1_2, 3 for 2_1. The 9 stored for 5_1 has no dress and falls back to 1.
    EXPECT_EQ(mDresses.GetDressOrder(), "21311111111");
    EXPECT_EQ(Saved("CurrentDress_5_1"), "1");
    EXPECT_EQ(mDresses.ReadCurrentDress(5, 2), 1) << "The letter tiles have no second kind of dress";
    EXPECT_EQ(Saved("CurrentDress_5_2"), "1");
    EXPECT_EQ(mDresses.GetWornDress(1, 1), mDresses.GetDressData("1_1_2"));
    EXPECT_EQ(mDresses.GetWornDress(2, 1), nullptr);
}

TEST_F(RewardsTest, CollectedDressesEarnCupsButNeverCallForAttention) {
    StartEconomy();
    EXPECT_EQ(mQuests.getCurrentProgress(CollectDress), 0);
    QZVRechargeModel::Inst().SaveAccumulateRecharge(1);
    EXPECT_EQ(mQuests.getCurrentProgress(CollectDress), 2) << "The mother's free dresses count once one has paid";

    EXPECT_TRUE(mQuests.isExistReward(CollectDress));
    // The overall question leaves the dress quest out, so its waiting reward shows only when one
    // asks for that quest by name.
    EXPECT_FALSE(mQuests.isExistReward());
    mQuests.getQuestReward(CollectDress, 1);
    EXPECT_EQ(mQuests.getCurrentCupPoint(), 1);
}

TEST_F(RewardsTest, EveryDressCanBeWonAsItsBoardsSay) {
    StartEconomy();
    // Subjects and types count from 1 but the array from 0, hence the index subject - 1.
    for (int subject = 1; subject <= std::ssize(kDressTypeCounts); ++subject) {
        for (int type = 1; type <= kDressTypeCounts[subject - 1]; ++type) {
            EXPECT_TRUE(mDresses.GetWornDress(subject, type)) << subject << "_" << type << " has no free dress";
            for (const DressData* dress : *mDresses.GetDressDataList(subject, type)) {
                const int condition = ParseInt(dress->UnlockCondition);
                // A condition of 0 marks a free dress. Other level conditions must name a level in
                // the catalogue, or the dress could not be won.
                if (dress->UnlockType != DressUnlockType::eLevel || condition == 0) continue;
                EXPECT_TRUE(QZVLevelModel::Inst().GetAnswerData(condition)) << dress->DressId;
            }
        }
    }
    for (int tier = 1; tier <= QZVVipModel::Inst().GetMaxVipLevel(); ++tier) {
        // The tier's text lists dress ids with bars between them, so the order has to match as
        // well as the ids.
        EXPECT_EQ(QZVVipModel::Inst().GetVipData(tier)->DressGift,
                  Join(Ids(mDresses.GetVipUnlockDressList(tier)), "|"));
    }
}

TEST_F(RewardsTest, ReachedStagesAreClaimedOldestFirst) {
    // 30 points reach the first two stages, worth 20 and 25 diamonds.
    Store().setIntDataByKey("total_cook_point", 30);
    StartEconomy();
    EXPECT_EQ(mQuests.getCurrentStage(CookPoint), 1);
    mQuests.getQuestReward(CookPoint, 1);
    EXPECT_TRUE(mQuests.isExistReward());

    std::vector<Change> heard;
    // With a listener present the second claim is reported through this event instead of
    // DiamondChangeEvent. That is why mAnnounced ends at 420 and the step to 445 is found in
    // heard.
    QZVEvent::ReceivedQuestReward.Add([&](QZVQuestType, int before, int after) { heard.emplace_back(before, after); });
    mQuests.getQuestReward(CookPoint, mQuests.getCurrentStage(CookPoint));
    EXPECT_THAT(mAnnounced, ElementsAre(Change(400, 420)));
    EXPECT_THAT(heard, ElementsAre(Change(420, 445)));
    EXPECT_EQ(mQuests.getCurrentStage(CookPoint), 3);
    EXPECT_FALSE(mQuests.isExistReward());
}

TEST_F(RewardsTest, AQuestWithNoStageLeftClaimsNothing) {
    // This exceeds even the 99999 that closes the ladder, so the loop can claim the last stage
    // too.
    Store().setIntDataByKey("total_cook_point", 100000);
    StartEconomy();
    while (mQuests.isExistReward()) mQuests.getQuestReward(CookPoint, mQuests.getCurrentStage(CookPoint));
    const int balance = Balance();
    EXPECT_TRUE(mQuests.isQuestExhausted(CookPoint));
    mQuests.getQuestReward(CookPoint, mQuests.getCurrentStage(CookPoint));
    EXPECT_EQ(Balance(), balance);
}

TEST_F(RewardsTest, LastOpenProgressFillsWhatIsMissing) {
    Store().setStrDataByKey("LastOpenQuestProgress", "7,1,4");
    Store().setIntDataByKey("total_cook_point", 12);
    StartEconomy();
    // Places count from 0: the saved text reaches as far as index 2, and index 4 reads as 0.
    EXPECT_EQ(mQuests.getLastOpenProgress(2), 4);
    EXPECT_EQ(mQuests.getLastOpenProgress(4), 0);
    // Saving writes all five places: the given 3 goes to its quest and the others take their
    // present progress, so the old 7 becomes 12.
    mQuests.saveLastOpenProgress(3, FillCandyJar);
    EXPECT_EQ(Saved("LastOpenQuestProgress"), "12,0,0,3,0");
}

TEST_F(RewardsTest, InboxItemsPayOnceAndCannotBeForged) {
    Store().setStrDataByKey("InboxList", "0,20,10,3|damaged|1,5,0,Ann-5-17");
    StartEconomy();
    Start<QZVInboxModel>();
    QZVInboxModel& inbox = QZVInboxModel::Inst();
    inbox.getInboxReward(0);
    // The second call pays nothing and leaves Ann's item alone, although that is now the first in
    // the list.
    inbox.getInboxReward(0);
    // The bar and commas in the name would split it into a further item worth 999. Saving strips
    // them, which leaves the digits as harmless text.
    inbox.addInboxItem({.type = QZVInboxType::eFriendSend, .reward1 = 8, .param = "Bo-8-1|0,999,0,1"}, true);
    EXPECT_EQ(Saved("InboxList"), "1,5,0,Ann-5-17|1,8,0,Bo-8-1099901");

    inbox.getInboxAllReward();
    // Collecting everything makes a single announcement for the sum, 5 + 8 = 13.
    EXPECT_THAT(mAnnounced, ElementsAre(Change(400, 430), Change(430, 443)));
    EXPECT_EQ(Saved("InboxList"), "");
}

}  // namespace
}  // namespace lune
