#include "platform/host/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/collision/box_collider.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/texture_widget.h"
#include "platform/clients/ad_client.h"
#include "platform/phone/device.h"
#include "platform/phone/java_class.h"
#include "platform/phone/plugin.h"
#include "platform/phone/plugin_messages.h"
#include "platform/sheets/overlay.h"
#include "play/nodes.h"
#include "support/expected_error.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace lune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSharePicture = "Settings/Data/word.jpg";

/// Stands where the game would, and notes all that reaches it.
class Witness : public InputTarget {
    REFLECTED(Witness, InputTarget);

public:
    std::vector<std::string> seen;

    void HandleIAPPaidResult(const std::string& text) { seen.push_back("paid " + text); }
    void HandleAskFriendResult(const std::string& text) { seen.push_back("shared " + text); }
    void OnPress(bool pressed) override { seen.emplace_back(pressed ? "press" : "release"); }
    void OnClick() override { seen.emplace_back("click"); }

protected:
    void OnFocus(bool hasFocus) override { seen.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { seen.emplace_back(paused ? "pause" : "resume"); }
    void OnQuit() override { seen.emplace_back("quit"); }
};

REGISTER_CLASS(Witness) {
    METHOD(HandleIAPPaidResult);
    METHOD(HandleAskFriendResult);
}

class HostTest : public testing::Test {
protected:
    HostTest() {
        mWitness->Owner().GetOrAdd<BoxCollider>()->SetSize({10, 10});
        SetMessageReceiver(mWitness->Owner());
    }

    void Play(float seconds = 0.05f) {
        for (float left = seconds; left > 0; left -= 0.02f) mHost.Step(0.02f);
    }
    void Tap(std::string_view path) {
        const Vec2 point = play::ScreenPointOf(*play::RequireNode(path));
        mHost.Press(point);
        Play();
        mHost.Release(point);
        Play();
    }
    std::vector<std::string> Seen() { return std::exchange(mWitness->seen, {}); }
    AdClient& StartAds() {
        AdClient& ads = AdClient::Inst();
        ads.Init("key", {"rewardedvideo", "interstitial", "banner"});
        ads.onRewardedVideoRewarded = [this](const std::string&) { mWitness->seen.emplace_back("reward"); };
        ads.onInterstitialClosed = [this] { mWitness->seen.emplace_back("closed"); };
        return ads;
    }

    TempFolder mFolder;
    Host mHost{mFolder.Path()};
    Ref<Camera> mCamera = Node::Create("Camera")->Add<Camera>();
    Ref<Witness> mWitness = Node::Create("Main")->Add<Witness>();
    const JavaClass mComm{"com.vostrel.androidplugin.QzvComm"};
    const JavaClass mHelper{"com.vostrel.androidplugin.QZVSdkHelper"};
    const JavaClass mBilling{"com.vostrel.androidplugin.InAppBilling"};
};

TEST_F(HostTest, MinimisingLetsGoOfTheTouchAndIsTheHomeKey) {
    mHost.Press({300, 600});
    Play();
    mHost.SetFocus(false);
    EXPECT_FALSE(mHelper.CallStatic<bool>("isHomePress"));
    mHost.Minimize();
    EXPECT_TRUE(mHelper.CallStatic<bool>("isHomePress"));
    EXPECT_THAT(Seen(), ElementsAre("press", "release", "blur", "pause"));

    const double before = Time::Elapsed();
    Play(1);
    EXPECT_EQ(Time::Elapsed(), before);
    EXPECT_TRUE(mHost.IsIdle());

    mHost.SetFocus(true);
    mHost.Shutdown();
    EXPECT_THAT(Seen(), ElementsAre("resume", "focus", "blur", "quit"));
}

TEST_F(HostTest, StartUpRunsOnWithoutFocusAndHearsOfItAfterwards) {
    {
        const Application::QuitHold startingUp;
        mHost.SetFocus(false);
        Play();
        EXPECT_GT(Time::Elapsed(), 0);
        EXPECT_THAT(Seen(), IsEmpty());
    }
    Play();
    mHost.Shutdown();
    EXPECT_THAT(Seen(), ElementsAre("blur", "quit"));
}

TEST_F(HostTest, SheetsTakeTouchesWhileTheGameStandsStillZoomedAndDeaf) {
    mCamera->SetOrthographicSize(0.3f);
    Input::SetSwitches({false, false, false, false});
    mBilling.CallStatic("purchaseItem", "first");
    mBilling.CallStatic("purchaseItem", "second");
    mComm.CallStatic("share", "Help!", "https://example.com", Assets::PathOf(kSharePicture));
    Tap("BillingSheet/Board/Picture");
    EXPECT_THAT(Seen(), IsEmpty());

    Tap("BillingSheet/Board/Buy");
    Tap("BillingSheet/Board/Cancel");
    EXPECT_EQ(Time::Elapsed(), 0);
    const auto picture = play::RequireNode("ShareSheet/Board/Frame/Picture")->Get<TextureWidget>()->GetTexture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->File(), Assets::PathOf(kSharePicture));
    Tap("ShareSheet/Board/Share");
    EXPECT_THAT(Seen(), ElementsAre("paid first|0", "paid second|2", "shared Yes"));
    EXPECT_GT(Time::Elapsed(), 0);
}

TEST_F(HostTest, AShareWhosePictureIsMissingIsDeclined) {
    const ExpectedError missing("is missing");
    mComm.CallStatic("share", "Help!", "https://example.com", Assets::PathOf("Settings/Data/none.jpg"));
    Play();
    EXPECT_THAT(Seen(), ElementsAre("shared No"));
    EXPECT_FALSE(Overlay::Inst().OpenSheet());
}

TEST_F(HostTest, APurchaseConfirmedJustBeforeQuittingIsDelivered) {
    mBilling.CallStatic("purchaseItem", "pack");
    plugin::AnswerPurchase(3);
    EXPECT_THAT(Seen(), IsEmpty());
    mHost.Shutdown();
    EXPECT_THAT(Seen(), ElementsAre("paid pack|3", "blur", "quit"));
}

TEST_F(HostTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    AdClient& ads = StartAds();
    ads.ShowRewardedVideo();
    Play(4);
    Tap("RewardedSheet/Corner/Close");
    Play(2);
    EXPECT_THAT(Seen(), IsEmpty());

    ads.ShowRewardedVideo();
    mHost.SetFocus(false);
    Play(10);
    mHost.SetFocus(true);
    EXPECT_THAT(Seen(), ElementsAre("blur", "focus"));
    Play(6);
    EXPECT_THAT(Seen(), ElementsAre("reward"));
}

TEST_F(HostTest, AnInterstitialNeedsALoadAndIsUsedUp) {
    AdClient& ads = StartAds();
    ads.SetInStock(false);
    ads.LoadInterstitial();
    Play();
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.SetInStock(true);
    Play();
    ASSERT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    Play(4);
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_THAT(Seen(), ElementsAre("closed"));
}

TEST_F(HostTest, ABannerHiddenWhileLoadingStaysHidden) {
    AdClient& ads = StartAds();
    ads.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    ads.HideBanner();
    Play();
    EXPECT_FALSE(Overlay::Inst().Find("AdBanner"));
    ads.DisplayBanner();
    EXPECT_TRUE(Overlay::Inst().Covers({384, 50}));
    EXPECT_FALSE(Overlay::Inst().Covers({384, 101}));
}

TEST_F(HostTest, RequestsCompleteWithoutFocusAndAHangingOneDoesNotHoldUpQuitting) {
    const LoopbackServer polite(LoopbackServer::Manner::Polite, "thanks");
    const LoopbackServer hanging(LoopbackServer::Manner::Hanging);
    const HttpRequest stuck = HttpRequest::Get(hanging.Url());
    const HttpRequest posted = HttpRequest::Post(polite.Url(), std::string("a\0b", 3));
    mHost.SetFocus(false);
    while (!posted.IsDone()) {
        Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(posted.Response(), "thanks");
    EXPECT_EQ(polite.Requests().at(0).body, std::string("a\0b", 3));

    EXPECT_FALSE(stuck.IsDone());
    mHost.Shutdown();
    EXPECT_TRUE(stuck.IsDone());
    EXPECT_NE(stuck.ErrorText(), "");
}

TEST_F(HostTest, TheDataFolderIsLockedAndKeepsTheDeviceToken) {
    EXPECT_THAT([&] { DataFolder{mFolder.Path()}; },
                testing::ThrowsMessage<Error>(testing::HasSubstr("already running")));

    const auto token = mComm.CallStatic<std::string>("getDeviceToken");
    Preferences::Open(mFolder.Path() + "/another.json");
    EXPECT_NE(mComm.CallStatic<std::string>("getDeviceToken"), token);
    Preferences::Open(mFolder.Path() + "/preferences.json");
    EXPECT_EQ(mComm.CallStatic<std::string>("getDeviceToken"), token);
}

TEST_F(HostTest, OnlyWebLinksAndMailReachTheDesktop) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/a"}) mComm.CallStatic("urlView", url);
    mComm.CallStatic("mailTo", "a@example.com?cc=b", false);
    EXPECT_THAT(opened,
                ElementsAre("https://example.com/a", testing::StartsWith("mailto:a@example.com%3Fcc%3Db?subject=")));

    EXPECT_THROW(mComm.CallStatic("urlView", true), Error);
    EXPECT_THROW(mHelper.CallStatic("urlView", "https://example.com"), Error);
}

TEST(Plugin, TakesTheCountryFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "BR"}, {"de_AT@euro", "AT"}, {"C.UTF-8", "US"}, {"es_419", "US"}, {"", "US"}};
    for (const auto& [locale, country] : cases) EXPECT_EQ(plugin::CountryOfLocale(locale), country) << locale;
}

}  // namespace
}  // namespace lune
