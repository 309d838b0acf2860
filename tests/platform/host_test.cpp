/*
 * Drives a whole Host in a temporary folder, step by step, and checks what reaches the game from
 * touches, focus changes, sheets, ads, web requests and links. The Witness node is both touch
 * target and message receiver; it notes each arrival as a short text in one list, so that the
 * tests can check the order across all sources. Simulated time moves only through Play, while
 * sockets and started programs need real waiting.
 */
#include "platform/host/host.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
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
#include "platform/window/url_opener.h"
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
    void OnOpenUrlFailed(const std::string& url) { seen.push_back("unopened " + url); }
    void OnPress(bool pressed) override { seen.emplace_back(pressed ? "press" : "release"); }
    void OnClick() override { seen.emplace_back("click"); }

protected:
    void OnFocus(bool hasFocus) override { seen.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { seen.emplace_back(paused ? "pause" : "resume"); }
    void OnQuit() override { seen.emplace_back("quit"); }
};

// These handlers are not overrides of InputTarget, so they are registered to be found by name.
REGISTER_CLASS(Witness) {
    METHOD(HandleIAPPaidResult);
    METHOD(HandleAskFriendResult);
    METHOD(OnOpenUrlFailed);
}

class HostTest : public testing::Test {
protected:
    // The collider gives touches something to hit: one that no sheet takes shows up in the notes
    // as a press.
    HostTest() {
        mWitness->Owner().GetOrAdd<BoxCollider>()->SetSize({10, 10});
        SetMessageReceiver(mWitness->Owner());
    }

    // Runs whole steps until the time is used up, so the default 0.05 makes three steps of 0.02.
    void Play(float seconds = 0.05f) {
        for (float left = seconds; left > 0; left -= 0.02f) mHost.Step(0.02f);
    }
    // The steps after press and release let the host handle each of them before the test goes on.
    void Tap(std::string_view path) {
        const Vec2 point = play::ScreenPointOf(*play::RequireNode(path));
        mHost.Press(point);
        Play();
        mHost.Release(point);
        Play();
    }
    // Hands over the notes and empties the list, so each check covers just what came since the one
    // before.
    std::vector<std::string> Seen() { return std::exchange(mWitness->seen, {}); }
    AdClient& StartAds() {
        AdClient& ads = AdClient::Inst();
        ads.Init("key", {"rewardedvideo", "interstitial", "banner"});
        ads.onRewardedVideoRewarded = [this](const std::string&) { mWitness->seen.emplace_back("reward"); };
        ads.onInterstitialClosed = [this] { mWitness->seen.emplace_back("closed"); };
        return ads;
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // host opens it and outlast it, and the nodes are created once the host is there.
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
    // Losing focus alone does not count as the home key; minimising does.
    EXPECT_FALSE(mHelper.CallStatic<bool>("isHomePress"));
    mHost.Minimize();
    EXPECT_TRUE(mHelper.CallStatic<bool>("isHomePress"));
    // The touch is let go without a call to Release, before the blur, and no click comes of it.
    EXPECT_THAT(Seen(), ElementsAre("press", "release", "blur", "pause"));

    // Steps taken while minimised do not move the game's clock.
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
        // While this hold lives, the game counts as starting up: time runs on without focus and
        // the blur is held back. The first steps after the block deliver it.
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
    // An odd zoom and switched-off input must not keep the sheets from being seen and touched.
    mCamera->SetOrthographicSize(0.3f);
    Input::SetSwitches({false, false, false, false});
    mBilling.CallStatic("purchaseItem", "first");
    mBilling.CallStatic("purchaseItem", "second");
    mComm.CallStatic("share", "Help!", "https://example.com", Assets::PathOf(kSharePicture));
    // A tap beside the buttons neither answers the sheet nor falls through to the witness behind
    // it.
    Tap("BillingSheet/Board/Picture");
    EXPECT_THAT(Seen(), IsEmpty());

    // Sheets open one at a time in the order of the calls. The second purchase takes the place of
    // the first under the same path, so Buy answers "first" with 0 and Cancel answers "second"
    // with 2.
    Tap("BillingSheet/Board/Buy");
    Tap("BillingSheet/Board/Cancel");
    // The clock has stood at 0 since the first sheet and moves again only once the last one, the
    // share, is answered.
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
    // The refusal comes as an ordinary answer without a sheet ever opening, so a game waiting for
    // the result still hears one.
    EXPECT_THAT(Seen(), ElementsAre("shared No"));
    EXPECT_FALSE(Overlay::Inst().OpenSheet());
}

TEST_F(HostTest, APurchaseConfirmedJustBeforeQuittingIsDelivered) {
    mBilling.CallStatic("purchaseItem", "pack");
    plugin::AnswerPurchase(3);
    // An answer is delivered later, not inside the call. Shutdown must therefore hand over what is
    // still waiting, and do so before blur and quit.
    EXPECT_THAT(Seen(), IsEmpty());
    mHost.Shutdown();
    EXPECT_THAT(Seen(), ElementsAre("paid pack|3", "blur", "quit"));
}

TEST_F(HostTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    AdClient& ads = StartAds();
    ads.ShowRewardedVideo();
    // Four seconds is short of the video's end, so closing it here pays nothing.
    Play(4);
    Tap("RewardedSheet/Corner/Close");
    Play(2);
    EXPECT_THAT(Seen(), IsEmpty());

    ads.ShowRewardedVideo();
    mHost.SetFocus(false);
    // Time without focus does not count as watching: otherwise the reward would already stand
    // between blur and focus. The six seconds that follow are enough.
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
    // The load asked for while nothing was in stock is enough; no second call is needed once stock
    // returns.
    Play();
    ASSERT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    Play(4);
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_THAT(Seen(), ElementsAre("closed"));
}

// Hiding comes before the load has finished, and the finished load must not undo it. DisplayBanner
// then shows the banner without another load. Heights count up from the bottom edge, so the banner
// covers 50 but not 101.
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
    // The explicit length keeps the zero byte inside the body, where a plain C string would end
    // after "a".
    const HttpRequest posted = HttpRequest::Post(polite.Url(), std::string("a\0b", 3));
    mHost.SetFocus(false);
    while (!posted.IsDone()) {
        Play();
        // The answer travels over a real socket, which simulated steps alone would not wait for.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(posted.Response(), "thanks");
    EXPECT_EQ(polite.Requests().at(0).body, std::string("a\0b", 3));

    EXPECT_FALSE(stuck.IsDone());
    // Shutting down ends the hanging request with an error text instead of waiting for its server.
    mHost.Shutdown();
    EXPECT_TRUE(stuck.IsDone());
    EXPECT_NE(stuck.ErrorText(), "");
}

TEST_F(HostTest, TheDataFolderIsLockedAndKeepsTheDeviceToken) {
    // The host already holds this folder, so a second DataFolder on it is refused.
    EXPECT_THAT([&] { DataFolder{mFolder.Path()}; },
                testing::ThrowsMessage<Error>(testing::HasSubstr("already running")));

    const auto token = mComm.CallStatic<std::string>("getDeviceToken");
    // The token lives in the preferences file: another file brings another token, and going back
    // to the first file brings back the first.
    Preferences::Open(mFolder.Path() + "/another.json");
    EXPECT_NE(mComm.CallStatic<std::string>("getDeviceToken"), token);
    Preferences::Open(mFolder.Path() + "/preferences.json");
    EXPECT_EQ(mComm.CallStatic<std::string>("getDeviceToken"), token);
}

TEST_F(HostTest, OnlyWebLinksAndMailReachTheDesktop) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The file address and the text that looks like a command option are dropped without reaching
    // the opener.
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/a"}) mComm.CallStatic("urlView", url);
    // The ? and = of the address are escaped to %3F and %3D, so they stay part of the recipient
    // and cannot add a cc field.
    mComm.CallStatic("mailTo", "a@example.com?cc=b", false);
    EXPECT_THAT(opened,
                ElementsAre("https://example.com/a", testing::StartsWith("mailto:a@example.com%3Fcc%3Db?subject=")));

    // A call must match both the argument types and the class that has the method; either mismatch
    // throws.
    EXPECT_THROW(mComm.CallStatic("urlView", true), Error);
    EXPECT_THROW(mHelper.CallStatic("urlView", "https://example.com"), Error);
}

/// PATH for one test, put back afterwards.
class SearchPath {
public:
    explicit SearchPath(const std::string& folders) {
        // The old value is copied because setenv may invalidate the pointer from getenv. An empty
        // optional means that PATH was not set at all, which the destructor restores with
        // unsetenv.
        if (const char* old = std::getenv("PATH")) mOld = old;
        setenv("PATH", folders.c_str(), 1);
    }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;
    ~SearchPath() { mOld ? setenv("PATH", mOld->c_str(), 1) : unsetenv("PATH"); }

private:
    std::optional<std::string> mOld;
};

TEST_F(HostTest, TheDesktopSaysWhenNothingOpensALinkOrAMail) {
    namespace fs = std::filesystem;
    const std::string root = mFolder.Path();
    const std::string opened = root + "/opened";
    // The opener's look-alikes: a file that may not run, a folder, and a program that notes what it was handed.
    fs::create_directories(root + "/plain");
    std::ofstream(root + "/plain/xdg-open") << "#!/bin/sh\n";
    fs::create_directories(root + "/folder/xdg-open");
    fs::create_directories(root + "/good");
    // The script names its shell by full path and uses printf, which common shells have built in,
    // so it runs although PATH lists none of the system's folders.
    std::ofstream(root + "/good/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << opened << "\n";
    fs::permissions(root + "/good/xdg-open", fs::perms::owner_all);

    const auto mail = [](std::string_view before) {
        return testing::StartsWith(fmt::format("{}mailto:support@example.com?subject=", before));
    };
    // PATH is in turn empty, a folder that does not exist, the two look-alikes, and a list in
    // which a look-alike and an empty entry come before the real program and must not end the
    // search.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {root + "/none", false},
        {root + "/plain:" + root + "/folder", false},
        {root + "/plain::" + root + "/good", true},
    };
    Device::SetUrlOpener(OpenOnDesktop);
    for (const auto& [folders, opens] : cases) {
        const SearchPath path(folders);
        mComm.CallStatic("urlView", "https://example.com/privacy");
        mComm.CallStatic("mailTo", "support@example.com", false);
        // Failures too are reported in a later step, not from within the call that asked.
        EXPECT_THAT(Seen(), IsEmpty()) << "answered inside the request";
        Play();
        if (opens) {
            EXPECT_THAT(Seen(), IsEmpty()) << folders;
        } else {
            EXPECT_THAT(Seen(), ElementsAre("unopened https://example.com/privacy", mail("unopened "))) << folders;
        }
    }
    Device::SetUrlOpener({});

    // The opener runs on its own, so what it was handed arrives in a while.
    std::vector<std::string> handed;
    // Waits up to five seconds. The file is read afresh each time, hence the clear, and the two
    // programs run independently, so their lines may come in either order.
    for (int attempt = 0; attempt < 500 && handed.size() < 2; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(opened);
        handed.clear();
        for (std::string line; std::getline(file, line);) handed.push_back(line);
    }
    EXPECT_THAT(handed, testing::UnorderedElementsAre("https://example.com/privacy", mail("")));
}

TEST(Plugin, TakesTheCountryFromTheLocale) {
    // Encoding and @ modifier are cut off; a locale without a region, or with a numeric one such
    // as 419, falls back to US.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "BR"}, {"de_AT@euro", "AT"}, {"C.UTF-8", "US"}, {"es_419", "US"}, {"", "US"}};
    for (const auto& [locale, country] : cases) EXPECT_EQ(plugin::CountryOfLocale(locale), country) << locale;
}

}  // namespace
}  // namespace lune
