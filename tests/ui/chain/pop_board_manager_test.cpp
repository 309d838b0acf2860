/*
 * Checks when waiting offers open and in which order, read off the diamonds they pay. The fixture
 * starts with a level in play and its board on top; the first test then breaks one condition at a
 * time, and the second holds the queue back while it fills.
 */
#include "ui/chain/pop_board_manager.h"

#include "core/player_data.h"
#include "economy/offers/gift_model.h"
#include "economy/store/recharge_model.h"
#include "levels/play/level_manager.h"
#include "support/board_stand_in.h"
#include "support/model_test.h"

namespace lune {
namespace {

using enum QZVPopBoardType;

/// An offer pays its free diamonds as it opens, so the balance tells which ones have.
class PopQueueTest : public ModelTest {
protected:
    PopQueueTest() {
        Start<QZVRechargeModel, QZVGiftModel>();
        StandInBoard("Level", 1);
        QZVLevelManager::Inst().mIsPlayingLevel = true;
    }

    // Clears the balance first, so the result is what this check alone paid; 0 also stands for an
    // offer that pays nothing.
    int PaidByNextCheck() {
        QZVPlayerData::Inst().mDiamond = 0;
        queue.checkPop();
        return QZVPlayerData::Inst().mDiamond;
    }

    QZVPopBoardManager& queue = QZVPopBoardManager::Inst();
};

TEST_F(PopQueueTest, AnOfferWaitsUntilTheLevelIsInPlayOnTopAndUntouched) {
    queue.popBoard(eLuckFF, 5, 0);
    EXPECT_EQ(QZVPlayerData::Inst().mDiamond, 5);

    const Ref<QZVUI> cover = StandInBoard("Setting", 2);
    queue.popBoard(eLuckFF, 7, 0);
    EXPECT_EQ(PaidByNextCheck(), 0);
    cover->Owner().Get<Panel>()->SetDepth(0);

    queue.setDrawState(true);
    EXPECT_EQ(PaidByNextCheck(), 0);
    queue.setDrawState(false);

    QZVLevelManager::Inst().mIsPlayingLevel = false;
    EXPECT_EQ(PaidByNextCheck(), 0);
    QZVLevelManager::Inst().mIsPlayingLevel = true;
    EXPECT_EQ(PaidByNextCheck(), 7);
}

TEST_F(PopQueueTest, EachTypeWaitsOnceAndTheHeaviestThenTheOldestComesFirst) {
    queue.setDrawState(true);
    queue.popBoard(eRewardVideo, 0);
    queue.popBoard(eLuckyLucky3, 30, 0);
    queue.popBoard(eLuckyLucky3, 50, 9);
    queue.popBoard(eLuckFF, 7, 1);
    queue.setDrawState(false);
    // The 7 leads by its weight of 1, and the video precedes the 30, having been queued earlier.
    // The 50 is dropped despite its 9, as its type already waits, so the last check pays nothing.
    for (const int paid : {7, 0, 30, 0}) EXPECT_EQ(PaidByNextCheck(), paid);
}

}  // namespace
}  // namespace lune
