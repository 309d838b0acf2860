/*
 * Starts the Facebook client and passes events, purchases and logins on to it. Once the client is
 * ready, the app is activated and the deferred link is fetched, unless one is already stored. The
 * ad named in that link goes into the store, where GetADSource finds it on later starts.
 * Exceptions from starting, link fetching and logging in or out are caught and logged, so they do
 * not reach the caller.
 */
#include "services/social/fb_mgr.h"

#include <algorithm>
#include <array>

#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "engine/base/text.h"
#include "platform/clients/social_client.h"

namespace lune {
namespace {

constexpr const char* kDeepLink = "GameDeepLink";
constexpr const char* kAdSource = "AD_SOURCE";
constexpr const char* kCurrency = "USD";

FBMgr::Parameters PurchaseParameters(int level, const std::string& productId) {
    // The level travels as text in the content type, because parameters hold strings.
    return {{"fb_content_id", productId}, {"fb_content_type", std::to_string(level)}};
}

void LogProfile(const SocialResult& profile) {
    if (!profile.error.empty()) return;
    // Copied because looking up a missing key with [] inserts it, which a const result does not
    // allow.
    auto values = profile.values;
    QZVTools::Log("facebook fretch user info id: {0}, name: {1}", values["id"], values["name"]);
}

// The login result is ignored. The client itself is asked whether there is a session and a token
// to fetch with.
void FetchProfile(const SocialResult& /*login*/) {
    SocialClient& client = SocialClient::Inst();
    if (client.IsLoggedIn() && !client.AccessToken().empty()) client.GraphGet("/user/me", LogProfile);
}

}  // namespace

std::string EventName(FB_EVENT_TYPE type) {
    // The order must match FB_EVENT_TYPE, whose value is the index. A value past the end makes
    // at() throw.
    constexpr std::array kNames{"L3", "L7", "C7_4", "T3_10", "T3_20", "T3_30"};
    return kNames.at(static_cast<std::size_t>(type));
}

Task FBMgr::OnInit() {
    Init();
    co_return;
}

void FBMgr::Init() {
    if (SocialClient::Inst().IsInitialized()) return;
    try {
        QZVTools::Log("FackBook SDK Init Start !");
        SocialClient::Inst().Init([this] { OnInitComplete(); }, [](bool /*isGameShown*/) {});
    } catch (const std::exception& error) {
        QZVTools::Log("FackBook SDK Init error ! --->{0}", error.what());
    }
}

// Runs when the client reports that it is ready, so activation and the link request wait until
// then.
void FBMgr::OnInitComplete() {
    SocialClient::Inst().ActivateApp();
    QZVTools::Log("FackBook SDK Inited !");
    SetdeepLinkHandle();
}

void FBMgr::SetdeepLinkHandle() {
    try {
        // A stored link ends the search. Until one is stored, each completed start asks again.
        if (!Store().getStrDataByKey(kDeepLink).empty()) return;
        SocialClient::Inst().FetchDeferredAppLink([this](const SocialResult& result) { HandleResult(result); });
    } catch (const std::exception& error) {
        QZVTools::Log("{0}", error.what());
    }
}

void FBMgr::HandleResult(const SocialResult& result) {
    const std::string url = result.targetUrl.value_or("");
    // Nothing is stored for a failed, cancelled or empty result, which leaves the next start free
    // to try again.
    if (url.empty() || !result.error.empty() || result.cancelled) return;
    Store().setStrDataByKey(kDeepLink, url);
    ParseDeepLink(url);
}

void FBMgr::ParseDeepLink(std::string_view url) {
    constexpr std::size_t kSchemeLength = 9;
    // Skips the first nine characters and reads the rest as parameters. The min keeps substr from
    // throwing on a shorter link.
    for (const auto& parameter : Split(url.substr(std::min(kSchemeLength, url.size())), '&')) {
        const auto pieces = Split(parameter, '=');
        // "ad=summer&x=1" stores "summer". A piece that does not split into exactly a name and a
        // value is passed over, and the last "ad" wins.
        if (pieces.size() == 2 && pieces[0] == "ad") Store().setStrDataByKey(kAdSource, pieces[1]);
    }
}

std::string FBMgr::GetADSource() const {
    return Store().getStrDataByKey(kAdSource, "unknow");
}

void FBMgr::LogIn() {
    try {
        SocialClient::Inst().LogInWithReadPermissions({"public_profile", "user_friends"}, FetchProfile);
    } catch (const std::exception&) {
        QZVTools::LogError("facebook login error!");
    }
}

void FBMgr::LogOut() {
    try {
        SocialClient::Inst().LogOut();
    } catch (const std::exception&) {
        QZVTools::LogError("facebook LogOut error!");
    }
}

void FBMgr::LogPurchaseStart(float money, int level, const std::string& productId) {
    if (!SocialClient::Inst().IsInitialized()) return;
    Parameters parameters = PurchaseParameters(level, productId);
    // A general app event has no currency argument, so it goes in as a parameter. LogPurchase
    // takes it directly.
    parameters["fb_currency"] = kCurrency;
    SocialClient::Inst().LogAppEvent("fb_mobile_initiated_checkout", money, parameters);
}

void FBMgr::LogPurchaseFinish(float money, int level, const std::string& productId) {
    if (!SocialClient::Inst().IsInitialized()) return;
    SocialClient::Inst().LogPurchase(money, kCurrency, PurchaseParameters(level, productId));
}

void FBMgr::LogEvent(const std::string& eventName, const Parameters& parameters) {
    // nullopt marks an event that carries no amount.
    SocialClient::Inst().LogAppEvent(eventName, std::nullopt, parameters);
}

}  // namespace lune
