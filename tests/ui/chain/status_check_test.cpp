/*
 * Tests the checks that decide whether a board is due between levels, and the chain that shows the
 * due boards one after another. The rating and gift checks are asked directly through the factory,
 * the chain through `QZVMiddleStatusModel`. State such as diamonds or a received rating is set on
 * the models first, and `AdvanceClock` crosses the day limits.
 */
#include "ui/chain/status_check.h"

#include <gmock/gmock.h>

#include <set>

#include "core/config/app_model.h"
#include "core/player_data.h"
#include "economy/inbox/inbox_model.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_model.h"
#include "services/social/social_model.h"
#include "support/model_test.h"
#include "ui/chain/middle_status_model.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

using testing::ElementsAre;

class ChainTest : public ModelTest {
protected:
    ChainTest() { Start<LevelConfigHelper, QZVPlayerData, QZVLevelModel, QZVMiddleStatusModel>(); }

    /// Whether a rating is asked for after replaying that level.
    static bool AsksForRating(int levelId, int wrongWords = 0) {
        QZVLevelManager::Inst().mCurrentLevelId = levelId;
        QZVLevelManager::Inst().mLevelTotalWrongNum = wrongWords;
        return QZVStatusCheckFactory::createStatusCheck(StatusCheckType::eRate)->checkShowBoard();
    }
};

// Requests need four levels between them: after the one at 11, level 14 is refused and 15
// accepted.
TEST_F(ChainTest, RatingRequestsAreSpacedAndRationed) {
    EXPECT_FALSE(AsksForRating(0));
    EXPECT_FALSE(AsksForRating(10));
    EXPECT_FALSE(AsksForRating(11, 6));
    EXPECT_TRUE(AsksForRating(11, 5));
    EXPECT_FALSE(AsksForRating(14));

    // The level runs on across the days in steps of four, so the spacing refuses nothing here.
    // Level 11 already used one of the first day's four requests, which leaves 3; after 1 + 3 + 4
    // + 4 + 4 = 16 requests the fifth day gives none.
    std::vector<int> requestsByDay(5);
    for (int level = 15; int& requests : requestsByDay) {
        for (int i = 0; i < 6; ++i, level += 4) requests += AsksForRating(level);
        AdvanceClock(kDay);
    }
    EXPECT_THAT(requestsByDay, ElementsAre(3, 4, 4, 4, 0));

    Store().setIntDataByKey("MiddleRateVersion", 1);
    EXPECT_TRUE(AsksForRating(200)) << "an update starts the count again";
    QZVSocialModel::Inst().rateSuccess();
    EXPECT_FALSE(AsksForRating(300));
}

TEST_F(ChainTest, NearingTheEndOfALaterChapterAlwaysAsksForARating) {
    QZVLevelModel& levels = QZVLevelModel::Inst();
    for (const int chapter : {1, 2}) {
        const int lastButOne = levels.GetCategoryMaxLevel(chapter) - 1;
        // Nine wrong words rule out an ordinary request, so a true answer comes from the chapter
        // rule, which waits until the level is saved as finished.
        EXPECT_FALSE(AsksForRating(lastButOne, 9));
        levels.SaveFinishLevel(lastButOne);
        EXPECT_EQ(AsksForRating(lastButOne, 9), chapter == 2);
    }
}

TEST_F(ChainTest, APlayerShortOfDiamondsSeesOneOfferADay) {
    const auto check = QZVStatusCheckFactory::createStatusCheck(StatusCheckType::eGift);
    QZVPlayerData::Inst().mDiamond = 40;
    EXPECT_FALSE(check->checkShowBoard());
    QZVPlayerData::Inst().mDiamond = 39;
    EXPECT_TRUE(check->checkShowBoard());
    EXPECT_EQ(check->BoardName(), "Gift");
    // A passed check uses up the day's offer, although the diamonds are still short.
    EXPECT_FALSE(check->checkShowBoard());

    QZVAdsModel::Inst().SaveNoAdsState(1);
    // The offer may differ from day to day, so 30 days are gathered; the set lists the names
    // alphabetically.
    std::set<std::string> offers;
    for (int day = 0; day < 30; ++day) {
        AdvanceClock(kDay);
        ASSERT_TRUE(check->checkShowBoard());
        offers.insert(check->BoardName());
    }
    EXPECT_THAT(offers, ElementsAre("PremiumScene", "VipGift"));
}

TEST_F(ChainTest, DueBoardsComeInTheirOrderAndAnInsertedOneWhereItWasPut) {
    QZVMiddleStatusModel& chain = QZVMiddleStatusModel::Inst();
    EXPECT_FALSE(chain.needEnterMiddleLayer());

    QZVInboxModel::Inst().addInboxItem({.reward1 = 5}, false);
    QZVPlayerData::Inst().mDiamond = 0;
    QZVAppModel::Inst().setVersionCanUpdateStatus(true);
    ASSERT_TRUE(chain.needEnterMiddleLayer());
    // Position 1 lands right behind VersionUpdate; 99 lies past the end and puts its board last.
    chain.insertShowBoardQueue(1, StatusCheckType::eMoreLuckGift);
    chain.insertShowBoardQueue(99, StatusCheckType::eRateReward);

    for (const char* board : {"VersionUpdate", "MoreLuck", "Gift", "Inbox", "CommonDiamond"}) {
        EXPECT_FALSE(Boards().GetUIState(board)) << board;
        EXPECT_TRUE(chain.showBoard() && Boards().GetUIState(board)) << board;
    }
    EXPECT_FALSE(chain.showBoard());
    EXPECT_FALSE(QZVAppModel::Inst().IsVersionCanUpdate());
}

TEST_F(ChainTest, TheRatingRewardIsPaidOnce) {
    QZVSocialModel::Inst().rateSuccess();
    ASSERT_TRUE(QZVMiddleStatusModel::Inst().showBoard());
    // The board's fourth opening argument is the callback that pays. Calling it twice stands for
    // collecting twice, and the saved balance must hold one payment.
    const auto collect = Boards().GetUIState("CommonDiamond")->mOpenArgs.Get<Callback>(3);
    collect();
    collect();
    EXPECT_EQ(Saved("PlayerDiamond"), "420");
}

}  // namespace
}  // namespace lune
