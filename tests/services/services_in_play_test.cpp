#include <gmock/gmock.h>

#include "core/helper.h"
#include "core/tools.h"
#include "engine/net/http.h"
#include "play/session.h"
#include "services/ads/ads_manager.h"
#include "services/social/social_model.h"
#include "support/expected_error.h"
#include "support/loopback_server.h"

namespace lune {
namespace {

using testing::HasSubstr;

play::SessionOptions ReportingTo(const LoopbackServer& server) {
    play::SessionOptions options;
    options.reportServer = server.Url();
    return options;
}

constexpr const char* kStoreVisit = "open FreeCoin\n tap FreeCoin/Board/CloseBtn\n gone FreeCoin";

TEST(ServicesInPlay, AStoreVisitAndAnErrorReachTheServer) {
    const LoopbackServer server;
    play::Session game(ReportingTo(server));
    game.Play("deeplink lunes://?ad=moon+beam\n start\n wait 11");
    game.Play(kStoreVisit);
    Http::Drain(std::chrono::seconds(10));
    const ExpectedError error("No moon tonight");
    game.Play("tolerate No moon");
    QZVTools::LogError("No moon tonight");
    Http::Drain(std::chrono::seconds(10));

    const std::vector<ReceivedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].Value("table"), "android_duzodudev_recharge4");
    EXPECT_THAT(requests[0].Value("option"), HasSubstr(",'moon+beam',0,"));
    EXPECT_EQ(requests[1].Value("table"), "android_duzodudev_error");
    EXPECT_THAT(requests[1].Value("option"), testing::StartsWith("'1032"));
}

TEST(ServicesInPlay, TheGamePlaysOnWhileTheServerHangs) {
    const LoopbackServer server(LoopbackServer::Manner::Hanging);
    play::Session game(ReportingTo(server));
    game.Play("start");
    game.Play(kStoreVisit);
    while (server.Requests().empty()) game.Play("wait 0.1");
    game.Play(kStoreVisit);
    EXPECT_TRUE(Http::IsBusy());
    game.Quit();
    EXPECT_FALSE(Http::IsBusy());
}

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
            game.Play("ad skip\n wait 0.2");
        }
        return shown;
    };
    // More than one also shows that the next ad is loaded when one closes.
    EXPECT_THAT(countInterstitials(), testing::AllOf(testing::Gt(1), testing::Lt(kTrips)));
    QZVAdsModel::Inst().SaveNoAdsState(1);
    EXPECT_EQ(countInterstitials(), 0);
}

TEST(ServicesInPlay, TheWatchAdsBoardFollowsTheMultiple) {
    play::Session game;
    game.Play("start\n open WatchAds\n wait 1\n expect text WatchAds/Reward/one/Label = +0");
    QZVAdsModel::Inst().SaveRewardVideoStartUpTime(QZVHelper::getCurDateValue());
    QZVAdsManager::Inst().mRewardVideoEnable = true;
    QZVAdsManager::Inst().updateRewardVideoMultiple();
    QZVAdsManager::Inst().setRewardVideoTimes(3);
    game.Play(R"(expect visible WatchAds/Reward/one = no
                 expect text WatchAds/Tip/Label = Triple
                 expect text WatchAds/Reward/two/Label = +60
                 expect text WatchAds/Reward/two/Label2 = +20)");
}

TEST(ServicesInPlay, FreeDiamondsArePaidOnceAndOnlyForTheBoardsOwnVideo) {
    play::Session game;
    game.Play("set PlayerDiamond 30\n start\n open FreeCoin\n await FreeCoin");
    for (const auto& [tag, balance] : {std::pair{"Revive", "30"}, {"FreeCoin", "38"}, {"FreeCoin", "38"}}) {
        QZVAdsManager::Inst().OnWatchRewardVideoSuccess(tag);
        EXPECT_EQ(game.Query("get PlayerDiamond"), balance);
    }
    game.Play("gone FreeCoin\n expect get FreeCoinAdsCount = 1");
}

TEST(ServicesInPlay, AFriendsPictureShowsOnceItsFileIsThere) {
    play::Session game;
    game.Play(R"(set FBPic12 friend.png
                 start
                 open FriendList
                 wait 1
                 include services/four_friends.inc
                 expect visible FriendList/**/item1/Head = no)");
    game.Play("shot " + QZVHelper::getSavePath() + "friend.png 128");
    game.Play("until visible FriendList/**/item1/Head = yes\n expect visible FriendList/**/item0/Head = no");
}

TEST(ServicesInPlay, ALoginAnswerEndsTheWait) {
    play::Session game;
    game.Play("start\n open FBLoginWaiting\n await FBLoginWaiting");
    QZVSocialModel::Inst().loginResult(false);
    EXPECT_THAT(game.Query("boards"), testing::Not(HasSubstr("FBLoginWaiting")));
}

}  // namespace
}  // namespace lune
