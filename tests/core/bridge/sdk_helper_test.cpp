/*
 * Tests how the bridge handles answers from the plug-in. The fixture loads a small level catalogue
 * and starts the player's data; a test then delivers text under a callback's name and checks the
 * event, the finished level or the saved values that follow. The sync tests build their text with
 * Grant and read the announcement through Sync. Malformed answers are paired with the failure
 * message they must raise.
 */
#include "core/bridge/sdk_helper.h"

#include <gmock/gmock.h>

#include "core/event.h"
#include "core/player_data.h"
#include "platform/call_log.h"
#include "support/level_test.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class BridgeTest : public LevelTest {
protected:
    /// Level types in id order; 2 is a butterfly level.
    explicit BridgeTest(std::string_view types = "1121112") {
        LoadLevels(types);
        Start<QZVPlayerData>();
    }

    /// Delivers a callback by name, as the plug-in does.
    static void Answer(std::string_view method, const std::string& text) { QZVSdkHelper::Inst().Call(method, {text}); }

    /// The level id and the diamonds that the sync's end announces.
    static std::pair<int, int> Sync(const std::string& text) {
        // The start value of -1 tells a sync that announced nothing from one that announced zeros.
        std::pair announced{-1, -1};
        QZVEvent::DataSyncEnd.Set([&](int level, int diamond) { announced = {level, diamond}; });
        Answer("SyncDataEnd", text);
        // The handler refers to a local variable, so it must be gone before this returns.
        QZVEvent::DataSyncEnd.Clear();
        return announced;
    }

    // Both numbers are sent as quoted text, the form a sync accepts. Doubled braces are how the
    // format string writes single ones.
    static std::string Grant(int diamond, int level) {
        return fmt::format(R"({{"code": 0, "ret": {{"diamond": "{}", "level": "{}", "noads": "0"}}}})", diamond, level);
    }
};

// Ids 1 to 7 hold a butterfly at 3, so the fourth ordinary level is id 5, and unlocking it means
// that level 4 counts as finished. The same grant again announces 0, as nothing new opens, and 99
// stops at the last id, 7. Of the diamonds, 25 are added to the starting 400 and the -5 is
// ignored.
TEST_F(BridgeTest, ASyncUnlocksByTheNumberThatThePlayerSees) {
    EXPECT_THAT(Sync(Grant(25, 1)), Pair(0, 25));
    EXPECT_THAT(Sync(Grant(-5, 4)), Pair(5, 0)) << "the butterfly level between takes no number";
    EXPECT_EQ(levels.ReadFinishLevel(), 4);
    EXPECT_THAT(Sync(Grant(0, 4)), Pair(0, 0));
    EXPECT_THAT(Sync(Grant(0, 99)), Pair(7, 0));
    EXPECT_EQ(Saved("PlayerDiamond"), "425");
}

/// Butterflies so thick that the second is reached before the second ordinary level.
class ButterflyRunTest : public BridgeTest {
protected:
    ButterflyRunTest() : BridgeTest("12221") {}
};

// The second butterfly is id 3 and the second ordinary level is id 5; number 2 must lead to the
// latter.
TEST_F(ButterflyRunTest, ASyncPassesOverAButterflyThatBearsTheSameNumber) {
    EXPECT_THAT(Sync(Grant(0, 2)), Pair(5, 0));
}

// The first group is turned down without an error, among them a code given as text. The second
// claims success but has a broken, absent or mistyped body, which raises one. Both must still
// announce the end, or a listener would go on waiting.
TEST_F(BridgeTest, ASyncThatFailsStillEndsAndGrantsNothing) {
    for (const char* refused : {"", "[]", R"({"code": 1})", R"({"code": "0"})"}) EXPECT_THAT(Sync(refused), Pair(0, 0));
    for (const char* broken :
         {"{", R"({"code": 0})", R"({"code": 0, "ret": {"diamond": 9, "level": "3", "noads": "0"}})"}) {
        const ExpectedError failure("parse sync-data failed");
        EXPECT_THAT(Sync(broken), Pair(0, 0));
    }
    EXPECT_EQ(Saved("PlayerDiamond"), "400");
}

// A level written as 5.0 is not taken as a whole number, so nothing changes. With 7 levels, 5000
// is cut to 6 finished, which leaves the last one open to play.
TEST_F(BridgeTest, ARankUnlocksNoFurtherThanTheCatalogue) {
    Answer("OnUpdateRankEnd", R"({"maxLevel": 5.0})");
    EXPECT_EQ(levels.ReadFinishLevel(), 0);
    Answer("OnUpdateRankEnd", R"({"maxLevel": 5000})");
    EXPECT_EQ(levels.ReadFinishLevel(), 6);
}

// The first id needs more than 32 bits. In the second answer the first entry is good and the next
// has an id that is not text, so neither is announced and the list keeps its single pair.
TEST_F(BridgeTest, FriendsRanksAreAnnouncedWholeOrNotAtAll) {
    std::vector<std::pair<int64_t, int>> ranks;
    QZVEvent::FetchRankEnd.Add([&](const std::vector<int64_t>& ids, const std::vector<int>& reached) {
        ranks.emplace_back(ids.at(0), reached.at(0));
    });
    Answer("OnFetchRankEnd", R"({"rankInfo": [{"userid": "10000000000", "level": 7}]})");
    const ExpectedError failure("parse data of fetchRank failed");
    Answer("OnFetchRankEnd", R"({"rankInfo": [{"userid": "1", "level": 7}, {"userid": 2, "level": 7}]})");
    EXPECT_THAT(ranks, ElementsAre(Pair(10000000000, 7)));
}

// The second element has an id that is no number. The error is raised, yet the first element has
// already reached the inbox.
TEST_F(BridgeTest, MailBeforeABadElementIsSaved) {
    const ExpectedError failure("parse data of mail failed");
    Answer("OnQueryMailResult", R"([{"frdId": "17", "mailType": 1, "diamond": 5}, {"frdId": "x"}])");
    EXPECT_EQ(Saved("InboxList"), "1,5,0,Unknown-5-17");
}

// One part and three parts both fail the split, hence the count of 2. Two parts pass it, but
// "paid" is not a number and throws.
TEST_F(BridgeTest, AMalformedPurchaseResultBuysNothing) {
    const ExpectedError failure("split iap result failed");
    Answer("HandleIAPPaidResult", "pack");
    Answer("HandleIAPPaidResult", "pack|0|0");
    EXPECT_EQ(failure.Count(), 2);
    EXPECT_THROW(Answer("HandleIAPPaidResult", "pack|paid"), Error);
    EXPECT_EQ(Saved("NoAdsKey"), "<absent>");
}

// Nothing is sent before the bridge has started. Afterwards L3 goes out once, while L7 was
// disabled beforehand and is refused.
TEST_F(BridgeTest, AMilestoneIsSentAtMostOnceAndOnlyByAFreshInstall) {
    QZVSdkHelper& bridge = QZVSdkHelper::Inst();
    EXPECT_FALSE(bridge.TrySendFBStandardEvent("L3"));
    Start(bridge);
    bridge.DisableFBEvent("L7");
    // Taking the log empties it, so the next check sees just the calls made after this point.
    CallLog::Take();

    EXPECT_TRUE(bridge.TrySendFBStandardEvent("L3"));
    EXPECT_THAT(CallLog::Take(), ElementsAre(HasSubstr("L3")));
    EXPECT_FALSE(bridge.TrySendFBStandardEvent("L3") || bridge.TrySendFBStandardEvent("L7"));
    EXPECT_THAT(CallLog::Take(), IsEmpty());
}

}  // namespace
}  // namespace lune
