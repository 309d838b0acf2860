/*
 * Checks what the reporter and the ten-level funnel send over HTTP and what they leave in the
 * save. The fixture routes every address to a loopback server and replaces the real clock with a
 * member that tests set by hand. StartReporter fills the save and the levels before it starts the
 * reporter; a test then triggers a report and reads it through Arrived, which returns just those
 * that came since its last call. The cohort event does not go through the server, so its test
 * reads the call log instead.
 */
#include <gmock/gmock.h>

#include "core/bridge/sdk_helper.h"
#include "core/config/app_model.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "engine/app/application.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "levels/play/level_manager.h"
#include "platform/call_log.h"
#include "services/reports/reporter.h"
#include "services/reports/ten_level_analyze.h"
#include "services/stats/stats_data.h"
#include "support/level_test.h"
#include "support/loopback_server.h"

namespace lune {
namespace {

using testing::ElementsAre;

// The copies follow each other with nothing between them, so a repeated column must bring its own
// comma. `times` must not be negative: the cast would turn it into a huge count.
std::string Repeated(const std::string& text, int times) {
    return Join(std::vector(static_cast<std::size_t>(times), text), "");
}

/// Every report goes over a real connection, and is read back as the server would read it.
class ReportTest : public LevelTest {
protected:
    ReportTest() {
        // Set before Start, so that a request sent during the start-up would already reach the
        // loopback server.
        Http::SetRouter([this](const std::string& url) { return mServer.Redirect(url); });
        // This clock stands still until a test assigns mRealSeconds, which lets the error test
        // choose exact gaps.
        RealClock::Replace([this] { return mRealSeconds; });
        Start<QZVAppModel, QZVPlayerData>();
    }

    /// An install of two days ago, whose values differ enough for a swap of two columns to show.
    void StartReporter() {
        // The tests run on 1 March 2027 unless they say otherwise; two days earlier gives the 2
        // and the 20270227 in the expected reports.
        Store().setLongDataByKey("FirstLoginTime", WallClock::NowSeconds() - 2 * kDay);
        const std::map<std::string, int> save{
            {"FirstInstallVersion", 1030}, {"FINISH_LEVEL", 8},         {"RechargeUITestNo", 91},
            {"ScreenMaskTestNo", 92},      {"DishAniTestNo", 93},       {"ShuffleAniTestNo", 94},
            {"HintAutoPassTestNo", 95},    {"LGCStartLevelTestNo", 96}, {"GameAdsVideoTestNo", 97},
        };
        for (const auto& [key, value] : save) Store().setIntDataByKey(key, value);
        LoadLevels("1121111111");  // The butterfly level has no number, so level 8 is shown as 7.
        // Differs from the finished level, 8, so that a report cannot mix up the two unnoticed.
        QZVLevelManager::Inst().SetLevel(9);
        Start<QZVReporter>();
    }

    /// "table option" for each report that has arrived since the last call.
    std::vector<std::string> Arrived() {
        // Requests may still be under way when a report call returns. Without the wait, a late one
        // would be absent here and turn up in the next call's result.
        Http::Drain(std::chrono::seconds(10));
        const std::vector<ReceivedRequest> requests = mServer.Requests();
        std::vector<std::string> reports;
        // The server keeps its whole list, so mSeen carries the position from call to call.
        for (; mSeen < requests.size(); ++mSeen) {
            reports.push_back(requests[mSeen].Value("table") + " " + requests[mSeen].Value("option"));
        }
        return reports;
    }

    LoopbackServer mServer;
    std::size_t mSeen = 0;
    double mRealSeconds = 100;
    QZVReporter& mReporter = QZVReporter::Inst();
};

TEST_F(ReportTest, TheQueryHasSevenKeysThatNoValueCanCutOrExtend) {
    // The empty result does not mean that something was sent: the moon report is the only one to
    // arrive below.
    EXPECT_EQ(mReporter.ReportError("before the start-up"), "");
    // An afternoon hour shows that the time column uses the 12-hour form: 15:04:05 is sent as
    // 030405.
    SetNow({2027, 3, 1, 15, 4, 5});
    StartReporter();
    mReporter.DoReport("moon", "1,'a&token=b #100%+é\n'");
    ASSERT_THAT(Arrived(), ElementsAre("moon 1,'a&token=b #100%+é\n'"));

    const ReceivedRequest request = mServer.Requests().front();
    EXPECT_EQ(request.method + " " + request.Path(), "GET /apns/app_analyse6.php");
    EXPECT_THAT(request.Keys(), ElementsAre("table", "token", "time", "channel", "lang", "device", "option"));
    EXPECT_EQ(request.Value("token"), QZVSdkHelper::Inst().GetDevToken());
    EXPECT_EQ(request.Value("device"), QZVSdkHelper::Inst().GetDevType());
    EXPECT_THAT(request.target, testing::HasSubstr("&time=20270301030405&channel=GP&lang=en&"));
    // The comma, quote and equals sign stay as they are. The ampersand must be escaped, or the
    // text would bring a second token key; the two bytes of é and the line break are escaped as
    // well.
    EXPECT_THAT(request.target, testing::EndsWith("&option=1,'a%26token=b%20%23100%25%2B%C3%A9%0A'"));
}

TEST_F(ReportTest, LevelReport) {
    StartReporter();
    // Changed after the start-up, yet the report shows it as 8, one less for the butterfly level.
    // The reporter therefore reads the finished level when it sends.
    Store().setIntDataByKey("FINISH_LEVEL", 9);
    ReportLevelInfo info;
    // The seventeen fields get 7 to 23, each its own number, so a swapped or dropped column
    // changes the expected text.
    int column = 7;
    for (int* field : {&info.Level, &info.Result, &info.Duration, &info.Mode, &info.Award, &info.Shuffle, &info.Hint,
                       &info.PickupNum, &info.LetterNum, &info.WordNum, &info.AnswerNum, &info.WrongNum,
                       &info.ExtraWord, &info.ExtraAnswer, &info.Vip, &info.Diamond, &info.ABTestDistributeNo}) {
        *field = column++;
    }
    mReporter.ReportLevel(info);
    EXPECT_THAT(Arrived(), ElementsAre("android_duzodudev4 1032,1030,2,20270227,'unknow',8,"
                                       "7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,0,96,-1"));
}

TEST_F(ReportTest, GroupReportNamesTheMaskOnlyOnANarrowScreen) {
    StartReporter();
    mReporter.ReportTest();
    EXPECT_THAT(Arrived(),
                ElementsAre("android_duzodudev_test9 1032,1030,'unknow',2,20270227,7,9,91,-1,93,94,95,96,-1,-1,-1"));
    // On the default screen the mask column holds -1; at this narrow size it holds 92, the saved
    // ScreenMaskTestNo.
    Screen::SetSize(600, 1364);
    mReporter.ReportTest();
    EXPECT_THAT(Arrived(), ElementsAre(testing::HasSubstr(",91,92,93,")));
}

TEST_F(ReportTest, LetterReportHasASlotForEachAnswer) {
    StartReporter();
    Store().setFloatDataByKey("AccumulatedRechargeKey", 0.99f);
    mReporter.SaveFirstDatePlayerState(3);
    QZVLevelManager& level = QZVLevelManager::Inst();
    // TEA is found after four wrong tries. The count is still 4 when ATE follows, so ATE gets 0: a
    // slot holds the wrong tries since the answer before it. The later 5 shows up in the column
    // for the whole level.
    level.PlayerWrongCount = 4;
    level.OnAnswerRight("TEA");
    level.OnAnswerRight("ATE");
    level.PlayerWrongCount = 5;
    mReporter.ReportLetter({.Level = 9, .Result = 0, .Duration = 77});

    // Each group has twenty slots, of which the test writes out three. In 0,-1,4 and 2,-1,1 the
    // first slot is ATE, with no wrong tries and found second, and the third is TEA, with four and
    // found first.
    const std::string unusedSlots = Repeated(",-1", 17);
    EXPECT_THAT(Arrived(),
                ElementsAre("android_duzodudev_letterlevel 1032,1030,2,20270227,'unknow',9,0,77,1,3,5,0,-1,4" +
                            unusedSlots + ",2,-1,1" + unusedSlots));
}

TEST_F(ReportTest, SideModeReportRestartsItsCounters) {
    StartReporter();
    QZVReporter::LittleGameInfo() = {3, 0, 11, 12, 13, 14, 15};
    mReporter.ReportLittleGame();
    EXPECT_THAT(Arrived(),
                ElementsAre("android_duzodudev_littlegame2 1032,1030,2,20270227,'unknow',7,2,3,11,12,13,14,15,96"));
    // Sending has put the five counters, 11 to 15, back to 0, while the 2,3 before them stay.
    mReporter.ReportLittleGame();
    EXPECT_THAT(Arrived(), ElementsAre(testing::EndsWith(",2,3,0,0,0,0,0,96")));
}

TEST_F(ReportTest, AStoreVisitIsReportedOnceByItsPurchaseOrItsEnd) {
    StartReporter();
    mReporter.RecordRechargeStart(RechargePlace::eLuckyGift);
    mReporter.WaitIapReturn();
    // A reference to the reporter's own record, so the lines below change what the next report
    // will send.
    ReportRechargeInfo& visit = QZVReporter::RechargeInfo();
    visit.PayTotalMoney = 0.99f + 1.99f;
    visit.MoneyList = {"0.99", "1.99"};
    visit.IsGameAdsVideoClick = true;
    // The first call sends the visit and uses it up, so the second finds nothing to report and
    // only one line arrives.
    mReporter.ReportRecharge(true, false);
    mReporter.ReportRecharge(false, false);
    const std::string head = "android_duzodudev_recharge4 2,20270227,'unknow',8,9,1032,1030,";
    EXPECT_THAT(Arrived(), ElementsAre(head + "13,2.98,2,'0.99,1.99',1,91,0,1,97,-1,-1"));

    // A new start clears what the last visit gathered: the sum, the price list and the video click
    // are back at 0, '' and 0.
    mReporter.RecordRechargeStart(RechargePlace::eFreeCoin);
    mReporter.ReportRecharge(false, true);
    EXPECT_THAT(Arrived(), ElementsAre(head + "18,0,0,'',1,91,1,0,97,-1,-1"));
}

TEST_F(ReportTest, ErrorsAreThrottledAndCutByCharacters) {
    StartReporter();
    // The first report must come later than ten seconds on this clock: 10 is refused and 11 is
    // accepted.
    mRealSeconds = 10;
    EXPECT_EQ(mReporter.ReportError("too early"), "timeout");
    mRealSeconds = 11;
    // This text is dropped although the result is empty, as for a report that is sent. It does not
    // start the throttle either, since the next report goes out in the same second.
    EXPECT_EQ(mReporter.ReportError("at PushParserPushParser.java"), "");
    mReporter.ReportError("at Moon");
    // Fifteen seconds after the last report is still too soon; at 27 the gap is sixteen, and the
    // text gets past the throttle to be refused for being empty.
    mRealSeconds = 26;
    EXPECT_EQ(mReporter.ReportError("too soon"), "timeout");
    EXPECT_THAT(Arrived(), ElementsAre("android_duzodudev_error '1032at Moon','-1'"));

    mRealSeconds = 27;
    EXPECT_EQ(mReporter.ReportError(""), "empty");
    mRealSeconds = 43;
    // Each column holds 128 characters. The version takes four of the first, which leaves 124, and
    // the second takes the next 128; the other 48 of the 300 are dropped. The character has three
    // bytes in UTF-8, so a cut by bytes would give other lengths.
    mReporter.ReportError(Repeated("月", 300));
    EXPECT_THAT(Arrived(),
                ElementsAre("android_duzodudev_error '1032" + Repeated("月", 124) + "','" + Repeated("月", 128) + "'"));
}

TEST_F(ReportTest, TheCohortEventGoesOutOnTheSecondGameDayToThoseWhoPlayedFarEnough) {
    Start<QZVReporter>();
    mReporter.TryReportFacebookEvent();
    mReporter.TryReportFacebookEvent();
    // On the first day the calls must not set the flag, or the event could no longer go out on the
    // second.
    EXPECT_EQ(Saved("AlreadyReportFacebookEvent"), "<absent>");
    EXPECT_EQ(mReporter.ReadFirstDatePlayerState(), 0);
    AdvanceClock(kDay);
    StatsData::shared().updateLoginInfo(false);

    struct Case {
        int diamonds, finishedLevel, state;
        std::string event;
    };
    // The bands are below 40, 40 to 400 and above 400 diamonds, and they ask for level 20, 30 and
    // 40. The cases sit on both edges of the middle band and one level short of two of the goals.
    for (const Case& each : {Case{39, 20, 1, "android_d40_20"},
                             {40, 29, 2, ""},
                             {400, 30, 2, "android_dmid_30"},
                             {401, 39, 3, ""},
                             {401, 40, 3, "android_d400_40"}}) {
        Store().setBoolDataByKey("AlreadyReportFacebookEvent", false);
        // With -1 the state is worked out anew from the diamonds; otherwise the state of the case
        // before would remain.
        Store().setIntDataByKey("FirstDatePlayerStateTest", -1);
        Store().setIntDataByKey("FINISH_LEVEL", each.finishedLevel);
        QZVPlayerData::Inst().mDiamond = each.diamonds;
        CallLog::Take();
        mReporter.TryReportFacebookEvent();
        // The repeated call must add nothing, as the comparison is with the whole log.
        mReporter.TryReportFacebookEvent();
        EXPECT_EQ(Join(CallLog::Take(), ""), each.event.empty() ? "" : "Social.LogAppEvent(" + each.event + ")");
        EXPECT_EQ(mReporter.ReadFirstDatePlayerState(), each.state);
    }
}

TEST_F(ReportTest, TheFunnelDrawsOnceAndOnlyBeforeItsFinalDate) {
    SetNow({2017, 8, 21, 10});
    Start<QZVTenLevelAnalyze>();
    EXPECT_EQ(Saved("HadDistributedTenLevelAnalyze"), "<absent>");

    SetNow({2017, 8, 20, 10});
    Store().setLongDataByKey("FirstLoginTime", WallClock::NowSeconds());
    int enrolled = 0;
    const Transaction transaction;
    for (int install = 0; install < 1000; ++install) {
        Store().setBoolDataByKey("HadDistributedTenLevelAnalyze", false);
        Store().setBoolDataByKey("IsEnableTenLevelAnalyze", false);
        QZVTenLevelAnalyze::Inst().checkEnable();
        // The second call must not draw again. Two draws at 21 percent would enrol about 376 of
        // 1000, well outside the range allowed below.
        QZVTenLevelAnalyze::Inst().checkEnable();
        enrolled += Store().getBoolDataByKey("IsEnableTenLevelAnalyze");
    }
    EXPECT_NEAR(enrolled, 210, 50);
}

TEST_F(ReportTest, TheFunnelFollowsTapsUntilTenLevelsAreDone) {
    using enum QZVTenLevelAnalyzeType;
    Store().setBoolDataByKey("IsEnableTenLevelAnalyze", true);
    Start<QZVTenLevelAnalyze>();
    QZVTenLevelAnalyze& funnel = QZVTenLevelAnalyze::Inst();
    QZVLevelManager::Inst().mCurrentLevelId = 9;
    const auto reportOf = [&](QZVTenLevelAnalyzeType type) {
        funnel.report(type);
        return Join(Arrived(), "");
    };

    AdvanceClock(7);
    // Counted before the level is entered, and gone from the report: entering a level clears both
    // answer counts before it sends.
    funnel.incFillWordResult(true);
    EXPECT_EQ(reportOf(eEnterLevel), "android_duzodudev_analyze 1032,0,1,9,7,0,0,-1,-1,-1,-1");
    EXPECT_THAT(mServer.Requests().front().target, testing::HasSubstr("&channel=GooglePlay&lang=English&"));
    // Three right and one wrong give the 3,1 of the tip report. Its duration is 0 because the time
    // runs from the report before, and the clock has not moved since.
    for (const bool isRight : {true, false, true, true}) funnel.incFillWordResult(isRight);
    EXPECT_EQ(reportOf(eClickTip), "android_duzodudev_analyze 1032,0,3,9,0,3,1,-1,-1,-1,-1");
    EXPECT_EQ(reportOf(eEnterLevel), "android_duzodudev_analyze 1032,0,1,9,0,0,0,-1,-1,-1,-1");

    // With ten levels finished, the next report is not sent and the funnel switches itself off in
    // the save.
    Store().setIntDataByKey("FINISH_LEVEL", 10);
    EXPECT_EQ(reportOf(eClickNext), "");
    EXPECT_EQ(Saved("IsEnableTenLevelAnalyze"), "0");
}

}  // namespace
}  // namespace lune
