/*
 * Plays the game through scripted sessions to check the services where they meet the boards. A
 * session runs text commands and answers queries about boards, sheets and saved values, while the
 * tests call the models directly for events that come from outside, such as a finished video or a
 * login answer. Chance decides whether an interstitial appears, so those tests repeat the same
 * steps and check bounds instead of exact counts.
 */
#include <gmock/gmock.h>

#include "core/coroutine_helper.h"
#include "core/helper.h"
#include "levels/catalogue/level_config_helper.h"
#include "levels/catalogue/level_model.h"
#include "play/session.h"
#include "services/ads/ads_manager.h"
#include "services/social/social_model.h"

namespace lune {
namespace {

using testing::HasSubstr;

TEST(ServicesInPlay, SomeReturnsFromTheHomeKeyBringAnInterstitialUntilAdsAreRemoved) {
    constexpr int kTrips = 40;
    play::Session game;
    game.Play("set FINISH_LEVEL 200\n set StatsGameDays 5\n start\n until visible AdBanner = yes");
    const auto countInterstitials = [&game] {
        int shown = 0;
        for (int trip = 0; trip < kTrips; ++trip) {
            game.Play("minimize\n restore\n wait 0.2");
            if (game.Query("sheet") == "none") continue;
            ++shown;
            // The ad has to be closed here, or the next trip would find the same sheet and count
            // it again.
            game.Play("ad skip\n wait 0.2");
        }
        return shown;
    };
    // More than one also shows that the next ad is loaded when one closes.
    EXPECT_THAT(countInterstitials(), testing::AllOf(testing::Gt(1), testing::Lt(kTrips)));
    // Uses the same session, which has just shown several ads, so the zero comes from the removal
    // and not from the set-up.
    QZVAdsModel::Inst().SaveNoAdsState(1);
    EXPECT_EQ(countInterstitials(), 0);
}

TEST(ServicesInPlay, LeavingALevelBringsAnInterstitialOnlyAfterAMinuteOfPlay) {
    play::Session game;
    game.Play("include levels/schooled.inc\n set FINISH_LEVEL 200\n set StatsGameDays 5\n start");
    game.Play("include levels/play.inc");
    // Only some exits win the roll, so a verdict takes many of them, each after a second or two of play.
    const auto exitsUntilAd = [&game](int limit) {
        // Gives the number of the exit that brought the ad, or 0 when none did within the limit.
        for (int exit = 1; exit <= limit; ++exit) {
            game.Play("reach Level\n tap Level/Left/BackBtn\n tap Option/Board/HomeBtn");
            // Read before the replay script below, which moves the game on from the state that the
            // exit left.
            const bool isShown = game.Query("sheet") == "InterstitialSheet";
            game.Play("include levels/play.inc");
            if (isShown) return exit;
        }
        return 0;
    };

    // Fifteen exits of at most two seconds each stay well below a minute of play.
    EXPECT_EQ(exitsUntilAd(15), 0);
    // A minute without focus must not count as play. The ten exits that follow bring the total to
    // about fifty seconds at most, so there is still no ad.
    game.Play("blur\n wait 60\n focus");
    EXPECT_EQ(exitsUntilAd(10), 0);
    // The same wait with focus does count, and from here on only the roll stands between an exit
    // and an ad.
    game.Play("wait 60");
    EXPECT_GT(exitsUntilAd(25), 0);
    // The ad just shown starts the minute again, so quick exits bring none.
    EXPECT_EQ(exitsUntilAd(15), 0);
}

TEST(ServicesInPlay, TheLevelJumpDoesNothingInAShortCatalogue) {
    play::Session game;
    game.Play("start\n open Test\n await Test\n drag Test/ScrollView 0 300 0.5\n wait 1");
    // The full catalogue has to go and the short one be in place before OnInit runs, because
    // OnInit builds the levels from the configuration. The Test board stays open throughout, so
    // its entries now meet a catalogue of three levels.
    QZVLevelModel::Inst().OnUnInit();
    LevelConfigHelper::Inst().initWithString(R"({"LevelCfg": [
        {"I": 1, "C": 1, "T": 1, "Z": 1, "W": "CAT", "O": "CAT"},
        {"I": 2, "C": 1, "T": 1, "Z": 1, "W": "TEN", "O": "TEN"},
        {"I": 3, "C": 1, "T": 1, "Z": 1, "W": "TOP", "O": "TOP"}]})");
    QZVCoroutineHelper::StartCoroutine(QZVLevelModel::Inst().OnInit());
    ASSERT_EQ(QZVLevelModel::Inst().GetTotalLevelCount(), 3);

    // A jump that took effect would open another board or save a finished level; neither may
    // happen.
    game.Play(R"(tap Test/**/WordLetterTest/3
                 tap Test/**/WordLetterTest/7
                 expect boards = MainView Test
                 expect get FINISH_LEVEL = <absent>)");
}

TEST(ServicesInPlay, TheWatchAdsBoardFollowsTheMultiple) {
    play::Session game;
    // The board is opened before the multiple changes, so it has to follow the change while it is
    // open.
    game.Play("start\n open WatchAds\n wait 1\n expect text WatchAds/Reward/one/Label = +0");
    QZVAdsModel::Inst().SaveRewardVideoStartUpTime(QZVHelper::getCurDateValue());
    QZVAdsManager::Inst().mRewardVideoEnable = true;
    QZVAdsManager::Inst().updateRewardVideoMultiple();
    // With three times set the tip reads Triple, and the +60 is three times the +20 beside it.
    QZVAdsManager::Inst().setRewardVideoTimes(3);
    game.Play(R"(expect visible WatchAds/Reward/one = no
                 expect text WatchAds/Tip/Label = Triple
                 expect text WatchAds/Reward/two/Label = +60
                 expect text WatchAds/Reward/two/Label2 = +20)");
}

TEST(ServicesInPlay, FreeDiamondsArePaidOnceAndOnlyForTheBoardsOwnVideo) {
    play::Session game;
    game.Play("set PlayerDiamond 30\n start\n open FreeCoin\n await FreeCoin");
    // A video watched for Revive leaves the 30 as it is, the first one for FreeCoin adds 8, and
    // the second adds nothing.
    for (const auto& [tag, balance] : {std::pair{"Revive", "30"}, {"FreeCoin", "38"}, {"FreeCoin", "38"}}) {
        QZVAdsManager::Inst().OnWatchRewardVideoSuccess(tag);
        EXPECT_EQ(game.Query("get PlayerDiamond"), balance);
    }
    game.Play("gone FreeCoin\n expect get FreeCoinAdsCount = 1");
}

TEST(ServicesInPlay, AFriendsPictureShowsOnceItsFileIsThere) {
    play::Session game;
    // The save names a picture file that is not there yet, so the friend's head stays hidden at
    // first.
    game.Play(R"(set FBPic12 friend.png
                 start
                 open FriendList
                 wait 1
                 include services/four_friends.inc
                 expect visible FriendList/**/item1/Head = no)");
    // Any picture will do: the screenshot only has to appear under the saved name. The list stays
    // open, so the head must show without a reopening.
    game.Play("shot " + QZVHelper::getSavePath() + "friend.png 128");
    game.Play("until visible FriendList/**/item1/Head = yes\n expect visible FriendList/**/item0/Head = no");
}

TEST(ServicesInPlay, ALoginAnswerEndsTheWait) {
    play::Session game;
    game.Play("start\n open FBLoginWaiting\n await FBLoginWaiting");
    // A failed login is the harder case: the waiting board must close for it too.
    QZVSocialModel::Inst().loginResult(false);
    EXPECT_THAT(game.Query("boards"), testing::Not(HasSubstr("FBLoginWaiting")));
}

}  // namespace
}  // namespace lune
