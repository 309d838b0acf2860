/*
 * Checks the social services and the local reminders by the calls they log and the values they
 * save. Answers from the client wait until a test delivers them, so a test can look at the state
 * before and after. CallLog::Take also empties the log, which is why some tests call it just
 * before the step they check. A later run is played by moving the clock and, for the gifts, by a
 * second model that reads the same save.
 */
#include <gmock/gmock.h>

#include "core/player_data.h"
#include "platform/call_log.h"
#include "platform/clients/social_client.h"
#include "platform/later.h"
#include "services/notifications/local_notification_model.h"
#include "services/social/fb_mgr.h"
#include "services/social/social_model.h"
#include "support/model_test.h"

namespace lune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using SocialTest = ModelTest;

TEST_F(SocialTest, TheDeferredLinkNamesTheAdSource) {
    // The last well-formed pair wins. Here summer replaces spring, while `ad=a=b` with its second
    // equals sign and the bare `ad` are passed over.
    SocialClient::Inst().SetDeferredAppLink("lunes://?ad=spring&ad=summer&ad=a=b&x=1&ad");
    EXPECT_EQ(FBMgr::Inst().GetADSource(), "unknow");
    Start<FBMgr>();
    while (HasPendingAnswers()) DeliverAnswers();
    EXPECT_EQ(FBMgr::Inst().GetADSource(), "summer");
    // Text that is not a full link leaves the source as it was.
    FBMgr::Inst().ParseDeepLink("ad=short");
    EXPECT_EQ(FBMgr::Inst().GetADSource(), "summer");
}

TEST_F(SocialTest, PurchaseEventsWaitForTheClient) {
    // Nothing reaches the client before FBMgr has been started and has had its answer.
    FBMgr::Inst().LogPurchaseFinish(0.99f, 7, "pack1");
    EXPECT_THAT(CallLog::Take(), testing::Not(Contains(HasSubstr("LogPurchase"))));
    Start<FBMgr>();
    DeliverAnswers();
    // Drops what the start-up logged, so that the purchase is the only entry compared below.
    CallLog::Take();
    FBMgr::Inst().LogPurchaseFinish(0.99f, 7, "pack1");
    EXPECT_THAT(CallLog::Take(), ElementsAre("Social.LogPurchase(0.99, USD, fb_content_id=pack1, fb_content_type=7)"));
}

TEST_F(SocialTest, RatingAndLoggingInEachPayOnce) {
    Start<QZVPlayerData, QZVSocialModel>();
    QZVSocialModel& social = QZVSocialModel::Inst();
    social.rateSuccess();
    EXPECT_EQ(Saved("SocialRateRewardNum"), "20");
    // Sets the reward to 0, as after a payout. The rating on the next day still moves LastRateDate
    // but must not bring the 20 back.
    social.saveSocialRewardNum(SocialRewardType::eRateReward, 0);
    AdvanceClock(kDay);
    social.rateSuccess();
    EXPECT_EQ(Saved("SocialRateRewardNum"), "0");
    EXPECT_EQ(Saved("LastRateDate"), "20270302");

    UseConfig(R"({"SocialRewardCfg": [{"loginReward": 50}], "InviteRewardList": []})");
    const int before = QZVPlayerData::Inst().mDiamond;
    // The failed login pays nothing, the first success pays the 50, and the second success pays
    // nothing more.
    for (const bool isSuccess : {false, true, true}) social.loginResult(isSuccess);
    EXPECT_EQ(QZVPlayerData::Inst().mDiamond, before + 50);
}

TEST_F(SocialTest, AFriendGetsOneGiftInFifteenHoursAcrossRuns) {
    // Friend 5 has a time long past, and the entry for 6 has no time at all. Saving without a new
    // gift must write both back unchanged.
    Store().setStrDataByKey("LastSendFriendDiamondTime", "5,1000|6");
    QZVSocialModel firstRun;
    firstRun.init();
    firstRun.saveSendDiamondTime();
    EXPECT_EQ(Saved("LastSendFriendDiamondTime"), "5,1000|6");
    // This id does not fit in 32 bits, so a narrower type anywhere on the way to the save and back
    // would lose the friend.
    firstRun.sendFriendDiamond(10'000'000'000);
    firstRun.saveSendDiamondTime();

    // One second short of the limit the friend is still blocked; at exactly fifteen hours the gift
    // is allowed again.
    AdvanceClock(15 * kHour - 1);
    QZVSocialModel secondRun;
    secondRun.init();
    EXPECT_TRUE(secondRun.isSendDiamondEnble(5));
    EXPECT_FALSE(secondRun.isSendDiamondEnble(10'000'000'000));
    AdvanceClock(1);
    EXPECT_TRUE(secondRun.isSendDiamondEnble(10'000'000'000));
}

using ReminderTest = ModelTest;

TEST_F(ReminderTest, RemindersFollowTheStartsRecordedBeforeUnlocking) {
    QZVLocalNotificationModel& model = QZVLocalNotificationModel::Inst();
    const std::int64_t morning = WallClock::NowSeconds();
    model.setup();
    AdvanceClock(8 * kHour);
    model.setup();
    model.unlock();
    // This start comes after the unlocking, so its hour does not shape the plan: the evening
    // reminders stay at eight hours past the morning, not nine.
    AdvanceClock(kHour);
    model.setup();
    model.unlock();
    // Two unlocks have happened by now, but the tip may be logged only once.
    EXPECT_THAT(CallLog::Take(), Contains(HasSubstr("Local Notification Tips")).Times(1));

    const auto minutesAfterMorning = [&] {
        std::vector<std::int64_t> minutes;
        for (const std::int64_t time : model.PlanReminders()) minutes.push_back((time - morning) / 60);
        return minutes;
    };
    constexpr int kDayMinutes = 24 * 60;
    constexpr int kEvening = 8 * 60;
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(minutesAfterMorning().size(), 10U);
    EXPECT_EQ(minutesAfterMorning()[0], kDayMinutes + 30);
    EXPECT_EQ(minutesAfterMorning()[1], 2 * kDayMinutes + kEvening);

    // On the fifth morning: that day's reminders are dropped along with those in the past.
    SetNow({2027, 3, 6, 9});
    EXPECT_THAT(minutesAfterMorning(), ElementsAre(6 * kDayMinutes, 6 * kDayMinutes + kEvening));
}

}  // namespace
}  // namespace lune
