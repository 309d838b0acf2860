// The rules that run on the calendar: premium cards and the daily sign-in.

#include "economy/economy_test.h"
#include "economy/sign/sign_ctrl.h"

namespace lune {
namespace {

constexpr auto kZoneWithSummerTime = "EST5EDT,M3.2.0,M11.1.0";  // In 2027 it begins on 14 March.

class CalendarTest : public EconomyTest {
protected:
    CalendarTest() { StartEconomy(); }

    /// Returns the diamonds that it paid.
    int SignInOn(int dayOfMarch, int hour = 10) {
        SetNow({2027, 3, dayOfMarch, hour});
        // The controller takes up the new date here, so this has to come before the question
        // whether signing in is possible.
        mSign.newDay();
        EXPECT_TRUE(mSign.getSignEnable());
        const int before = Balance();
        mSign.signIn();
        return Balance() - before;
    }

    QZVPremiumModel& mPremium = QZVPremiumModel::Inst();
    QZVSignCtrl& mSign = QZVSignCtrl::shared();
};

TEST_F(CalendarTest, ACardRunsToTheEndOfItsLastDay) {
    StartPremium(RechargeItem::eItemWeekCard);
    // The number is 23:59:59 on 8 March 2027 in UTC, the end of the seventh day after the purchase
    // on 1 March.
    EXPECT_EQ(Saved("WeekCard"), R"({"type":1,"transid":"Unknown","lastTime":"1804550399"})");
    EXPECT_EQ(mPremium.getWeekCardLeftDays(), 7);
    SetNow({2027, 3, 8, 23, 59, 58});
    // On the last day no days are left but the card still works, so a count of 0 must not be read
    // as expired. Two seconds later it is 9 March and the count is -1.
    EXPECT_EQ(mPremium.getWeekCardLeftDays(), 0);
    EXPECT_TRUE(mPremium.isWeekCardValid());
    AdvanceClock(2);
    EXPECT_EQ(mPremium.getWeekCardLeftDays(), -1);
    EXPECT_FALSE(mPremium.isWeekCardValid());
}

TEST_F(CalendarTest, SummerTimeDoesNotLengthenACard) {
    WallClock::SetZone(kZoneWithSummerTime);
    // Summer time begins on 14 March, within the card's week. Seven times 24 hours from 23:30
    // would end at 00:30 on 18 March, one date too late.
    SetNow({2027, 3, 10, 23, 30});
    StartPremium(RechargeItem::eItemWeekCard);
    EXPECT_EQ(mPremium.getWeekCardLastDate(), "20270317");
}

TEST_F(CalendarTest, BuyingTheMembershipAgainReplacesItsExpiry) {
    StartPremium(RechargeItem::eItemPremium);
    AdvanceClock(10 * kDay);
    StartPremium(RechargeItem::eItemPremium);
    // Counted from the second purchase: the 20 days left of the first are not added. The
    // membership ends to the second, not at the end of a day, and with it go the cheaper hint and
    // the extra diamonds.
    AdvanceClock(30 * kDay - 1);
    EXPECT_EQ(mPremium.getNewHintCost(15), 12);
    EXPECT_EQ(mPremium.getNewShopDiamonds(25), 37);
    AdvanceClock(1);
    EXPECT_EQ(mPremium.getNewHintCost(15), 15);
    EXPECT_EQ(mPremium.getPremiumTimes(), 2);
}

TEST_F(CalendarTest, EightSignInsWrapTheCalendarAndEndAWeekCard) {
    StartPremium(RechargeItem::eItemWeekCard);
    std::vector<int> paid;
    for (int day = 1; day <= 8; ++day) {
        EXPECT_TRUE(mPremium.isWeekCardValid());
        paid.push_back(SignInOn(day));
    }
    // The calendar has seven rewards, so the eighth sign-in pays the first one again, while the
    // streak goes on to 8.
    EXPECT_THAT(paid, testing::ElementsAre(40, 50, 60, 70, 80, 100, 160, 40));
    EXPECT_THAT(mAnnounced, testing::IsEmpty());
    EXPECT_EQ(Saved("MaxContinuousSignDays"), "8");
    // It is 10:00 on 8 March and the card would last until midnight, but the eighth sign-in has
    // already ended it in the saved data.
    EXPECT_FALSE(QZVPremiumData::initItem(PremiumType::eWeekCard).isItemValid());
    EXPECT_EQ(QZVDressManager::Inst().GetDressReward(), QZVDressModel::Inst().GetLoginUnlockDressList(7));
}

TEST_F(CalendarTest, AMissedDayBreaksTheStreakButNotTheCalendar) {
    SignInOn(1);
    SignInOn(2);
    StartPremium(RechargeItem::eItemPremium);
    // The calendar goes on with its third reward, 60, which the membership doubles. The streak
    // starts again at 1, and its maximum stays at 2.
    EXPECT_EQ(SignInOn(5), 2 * 60);
    EXPECT_EQ(mSign.ReadSignedDiamond(3), 120);
    EXPECT_EQ(mSign.ReadContinuousSignDays(), 1);
    EXPECT_EQ(mSign.ReadMaxContinuousSignDays(), 2);
    EXPECT_EQ(Saved("fb_event_L7"), "1");

    SetNow({2027, 3, 4});
    mSign.newDay();
    EXPECT_FALSE(mSign.getSignEnable()) << "Setting the clock back must not pay again";
}

TEST_F(CalendarTest, AShortDayKeepsTheStreak) {
    WallClock::SetZone(kZoneWithSummerTime);
    SignInOn(14);
    // 14 March has only 23 hours, so from its midnight to this one is less than a full day in
    // seconds. Counting whole days that way would give 0 and break the streak.
    SignInOn(15, 0);
    EXPECT_EQ(mSign.ReadContinuousSignDays(), 2);
}

}  // namespace
}  // namespace lune
