// What a real server receives while the game is played by touch.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/tools.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "play/session.h"
#include "support/expected_error.h"
#include "support/loopback_server.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

// Besides the server, the clock is fixed, because the reports carry dates and times that the tests
// compare literally.
play::SessionOptions ReportingTo(const LoopbackServer& server) {
    play::SessionOptions options;
    options.reportServer = server.Url();
    options.now = play::ParseLocalTime("2027-03-01T15:00:00");
    return options;
}

/// The letter report's twenty slots, of which the first are given.
std::string AnswerSlots(std::vector<int> first) {
    // Missing slots are filled with -1, so {2, 1, 0} becomes 2,1,0 followed by seventeen times -1.
    first.resize(20, -1);
    return Join(first, ",");
}

/// A player who came by an advertisement, with a known group in every experiment.
class ReportsInPlay : public testing::Test {
protected:
    /// The version, the install's version, age and date, and its ad source.
    const std::string kHead = "1032,1032,0,20270301,'moon beam',";

    // The link and the groups are set before any test starts the game. Fixed groups replace the
    // random draw, and their values return in the expected reports: 4,0,2 near the end of the
    // group report are the last three set here.
    ReportsInPlay() {
        mGame.Play(R"(deeplink lunes://?ad=moon beam
                      include levels/schooled.inc
                      set RechargeUITestNo 0
                      set GameAdsVideoTestNo 1
                      set DishAniTestNo 1
                      set ShuffleAniTestNo 4
                      set HintAutoPassTestNo 0
                      set LGCStartLevelTestNo 2)");
    }

    /// The options that have arrived for a table, in no certain order.
    std::vector<std::string> Received(const std::string& table) {
        // Requests may still be under way when play stops, so they are finished before the server
        // is asked. The server keeps what it received, so a later call in the same test returns
        // the earlier reports too.
        Http::Drain(std::chrono::seconds(10));
        std::vector<std::string> options;
        for (const ReceivedRequest& request : mServer.Requests()) {
            // These checks run on each request that has arrived, whichever table was asked for.
            EXPECT_EQ(request.Path(), "/apns/app_analyse6.php");
            EXPECT_THAT(request.Keys(), ElementsAre("table", "token", "time", "channel", "lang", "device", "option"));
            // The hour is written on a twelve-hour clock: the session starts at 15:00, which
            // appears as 03. The four free digits are minutes and seconds.
            EXPECT_THAT(request.Value("time"), MatchesRegex("2027030103[0-9]{4}"));
            if (request.Value("table") == "android_duzodudev" + table) options.push_back(request.Value("option"));
        }
        return options;
    }

    // The server comes first because the session is built with its address, and it is destroyed
    // last, so the session can still reach it while closing.
    const LoopbackServer mServer;
    play::Session mGame{ReportingTo(mServer)};
};

TEST_F(ReportsInPlay, APassedLevelSendsItsLevelGroupAndLetterReports) {
    mGame.Play(R"(set FINISH_LEVEL 6
                  start
                  include levels/play.inc
                  trace AME
                  trace GEM
                  trace MEG
                  trace EMA
                  trace MGA
                  wait 1
                  tap Level/Left/ReorderBtn
                  wait 2
                  tap Level/Right/TipsBtn
                  wait 20
                  solve
                  await Settlement)");

    // The third number tells how the level was left: 2 for passed here, 1 for the home key and 0
    // for leaving in the next test. The waits alone take 1 + 2 + 20 = 23 seconds, hence the range
    // from 20 to 39. The diamonds are asked from the game instead of being written out.
    EXPECT_THAT(Received("4"), ElementsAre(MatchesRegex(kHead + "6,7,2,[23][0-9],1,0,1,1,0,4,3,3,3,3,1,0," +
                                                        mGame.Query("get PlayerDiamond") + ",16,0,2,-1")));
    // The pair 7,7 shows that the pass is already counted when this report is built; a level left
    // unfinished gives 6,7.
    EXPECT_THAT(Received("_test9"), ElementsAre("1032,1032,'moon beam',0,20270301,7,7,0,-1,1,4,0,2,-1,-1,-1"));
    EXPECT_THAT(Received("_letterlevel"),
                ElementsAre(MatchesRegex(kHead + "7,2,[23][0-9],0,0,0," + AnswerSlots({2, 1, 0}) + "," +
                                         AnswerSlots({2, 1, 3}))));
    // This install was not enrolled for the report on first steps, so playing a level sends none.
    EXPECT_THAT(Received("_analyze"), IsEmpty());
}

TEST_F(ReportsInPlay, TheHomeKeySendsNoGroupReportButLeavingDoes) {
    mGame.Play("set FINISH_LEVEL 6\n start\n include levels/play.inc\n trace AGE\n trace AME\n minimize");

    EXPECT_THAT(Received("4"), ElementsAre(MatchesRegex(kHead + "6,7,1,[0-9],1,0,0,0,0,4,3,1,1,3,0,0,400,16,0,2,-1")));
    EXPECT_THAT(Received("_letterlevel"),
                ElementsAre(MatchesRegex(kHead + "7,1,[0-9],0,0,1," + AnswerSlots({0}) + "," + AnswerSlots({1}))));
    EXPECT_THAT(Received("_test9"), IsEmpty());

    // Coming back and leaving through the options ends the same level a second time, now as a
    // departure.
    mGame.Play("restore\n reach Level\n tap Level/Left/BackBtn\n tap Option/Board/HomeBtn");
    // The report from the home key is still in the list, so this looks for one more entry instead
    // of comparing the whole.
    EXPECT_THAT(Received("4"), testing::Contains(testing::StartsWith(kHead + "6,7,0,")));
    EXPECT_THAT(Received("_test9"), ElementsAre("1032,1032,'moon beam',0,20270301,6,7,0,-1,1,4,0,2,-1,-1,-1"));
}

TEST_F(ReportsInPlay, AnEnrolledInstallReportsItsFirstSteps) {
    // Enrolment has to be set before the start. With two levels finished, play begins on level 3,
    // and resetting the guide's mark makes the guide appear there.
    mGame.Play(R"(set IsEnableTenLevelAnalyze 1
                  set FINISH_LEVEL 2
                  set GUIDE_FINISH_2 0
                  start
                  wait 10
                  include levels/play.inc
                  await Guide
                  tap Guide/Btn/OkBtn
                  trace OPT
                  trace TPO
                  wait 1
                  tap Level/Right/TipsBtn
                  tap Level/Left/ReorderBtn
                  solve
                  await Settlement
                  tap Settlement/**/NextBtn
                  reach Level
                  minimize
                  restore
                  tap Level/Left/BackBtn
                  tap Option/Board/HomeBtn
                  include levels/play.inc
                  solve
                  await Settlement
                  tap Settlement/**/CloseBtn)");

    // The act, the level, the seconds of loading, and the right and wrong words since the last act.
    const auto act = [](const std::string& values) { return MatchesRegex("1032,0," + values + ",-1,-1,-1,-1"); };
    // The word counts start again at each act: one right and one wrong word go to act 3, act 4
    // follows with none, and act 5 has only the two that solving added. Act 1 comes twice for
    // level 4 because that level is entered again after leaving. The first loading time lies
    // between 10 and 19 seconds because the script waits 10 before entering.
    EXPECT_THAT(Received("_analyze"),
                UnorderedElementsAre(act("1,3,1[0-9],0,0"), act("2,3,0,0,0"), act("3,3,0,1,1"), act("4,3,0,0,0"),
                                     act("5,3,0,2,0"), act("1,4,0,0,0"), act("7,4,0,0,0"), act("6,4,0,0,0"),
                                     act("1,4,0,0,0"), act("8,4,0,3,0")));
}

TEST_F(ReportsInPlay, ASideModeReportsItsRoundsRewardAndVideos) {
    // The script finishes two videos, one to continue after the failure and one on the closing
    // board, and the report ends with that 2. The 6 matches the rounds picked correctly.
    mGame.Play(R"(include find/enter.inc
                  repeat 6 pick all
                  repeat 3 pick wrong
                  await ModeFail
                  tap ModeFail/Board/ContinueBtn
                  ad finish
                  gone ModeFail
                  include find/lose.inc
                  wait 3
                  tap ModeGameOver/Board/Buttons/AdsBtn
                  ad finish
                  wait 3
                  tap ModeGameOver/Board/CloseBtn
                  await SelectMode)");

    EXPECT_THAT(Received("_littlegame2"), ElementsAre(kHead + "12,1,1,6,10,1,1,0,2"));
}

TEST_F(ReportsInPlay, AStoreVisitIsReportedOnceWithWhatWasPaid) {
    mGame.Play(R"(set FINISH_LEVEL 3
                  start
                  ads off
                  reach MainView
                  tap MainView/StoreBoxBtn
                  reach MainView
                  include levels/play.inc
                  tap Level/Top/Diamond/AddBtn
                  await Recharge
                  tap Recharge/Board/SpecialItem
                  include store/pay.inc
                  include store/accept.inc
                  reach Level)");

    // There are two visits and thus two reports. The one from the main view ends without a
    // purchase, with 0 and an empty text; the one from within a level carries the 0.99 paid.
    EXPECT_THAT(Received("_recharge4"),
                UnorderedElementsAre("0,20270301,'moon beam',3,0,1032,1032,1,0,0,'',1,0,0,0,1,-1,-1",
                                     "0,20270301,'moon beam',3,4,1032,1032,14,0.99,1,'0.99',1,0,0,0,1,-1,-1"));
}

TEST_F(ReportsInPlay, AnErrorIsReportedWithItsStackButNotTheNextOne) {
    // An error in the log would otherwise fail the command being played, so the session is told to
    // tolerate this one.
    mGame.Play("start\n wait 11\n tolerate No moon");
    for (int error = 0; error < 2; ++error) {
        // The expectation is renewed in each round, since both errors are logged although only the
        // first is reported.
        const ExpectedError expected("No moon tonight");
        QZVTools::LogError("No moon tonight");
        mGame.Play("wait 5");
    }

    // The error text does not contain the test's name, so finding it shows that the call stack was
    // sent along.
    EXPECT_THAT(Received("_error"), ElementsAre(MatchesRegex("'1032.*AnErrorIsReported.*','.+'")));
}

TEST(ReportsToABadServer, HinderNeitherPlayNorQuitting) {
    using enum LoopbackServer::Manner;
    // The servers are declared before the game and so outlive it, which keeps the router's pointer
    // to them valid.
    const LoopbackServer hanging(Hanging), absent(Absent), rubbish(Rubbish);
    play::Session game;
    game.Play("start");
    int level = 0;
    for (const LoopbackServer* server : {&hanging, &absent, &rubbish}) {
        // Each round sends new requests to another bad server, while those held by the hanging one
        // stay open.
        Http::SetRouter([server](const std::string& url) { return server->Redirect(url); });
        game.Play(fmt::format("campaign {}", ++level));
    }

    // Being busy here proves that the levels were played with requests still unanswered; quitting
    // then has to drop them.
    EXPECT_TRUE(Http::IsBusy());
    game.Quit();
    EXPECT_FALSE(Http::IsBusy());
}

}  // namespace
}  // namespace lune
