/*
 * Drives the game through text commands in a play session and checks which of them fail. The first
 * test covers the comparisons of expect and a list of commands that must be refused. The second
 * plays against a loopback server, provokes an error and looks for the report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/player_data.h"
#include "play/session.h"
#include "support/expected_error.h"
#include "support/loopback_server.h"

namespace lune {
namespace {

TEST(PlaySession, AnExpectationThatDoesNotHoldFails) {
    play::Session game;
    game.Execute("set Score 12");
    // The operands 9 and 100 tell a comparison by number from one by text: as text, 12 would sort
    // before 9 and after 100.
    const std::pair<const char*, const char*> holdsAndFails[] = {
        {"= 12", "= 1"},  {"!= 1", "!= 12"}, {"~ ^1", "~ ^2"}, {"!~ 3", "!~ 2"},
        {"< 13", "< 12"}, {"<= 12", "<= 9"}, {"> 9", "> 12"},  {">= 12", ">= 100"}};
    for (const auto& [holds, fails] : holdsAndFails) {
        EXPECT_NO_THROW(game.Execute(std::string("expect get Score ") + holds)) << holds;
        EXPECT_THROW(game.Execute(std::string("expect get Score ") + fails), play::CommandError) << fails;
    }
    // Each entry is wrong in another way; February, for one, has no 30th day.
    for (const char* faulty :
         {"dance", "get", "get Score twice", "wait 1", "clock 2027-02-30T00:00:00", "fails get Score"}) {
        EXPECT_THROW(game.Execute(faulty), play::CommandError) << faulty;
    }
}

TEST(PlaySession, PlaysTheRealGameWhoseErrorsFailACommandAndAreReported) {
    const LoopbackServer server;
    play::Session game({.reportServer = server.Url()});
    game.Play("set PlayerDiamond 900\n start\n wait 16");
    EXPECT_EQ(QZVPlayerData::Inst().mDiamond, 900);

    // The expectation must stand before the command that logs the error.
    const ExpectedError expected("split iap result failed");
    EXPECT_THROW(game.Execute("message HandleIAPPaidResult nonsense"), play::CommandError);
    EXPECT_THAT(game.Query("reports"), testing::HasSubstr("http://"));
    game.Execute("quit");
    EXPECT_THAT(server.Requests(), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace lune
