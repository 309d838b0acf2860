/*
 * Plays the part of a social network with fixed outcomes: a login comes back cancelled, a graph
 * request fails as not logged in, and a deferred link is whatever mDeferredAppLink holds. Each
 * call is logged first, and its result goes through Answer, which delivers it by AnswerLater.
 */
#include "platform/clients/social_client.h"

#include <fmt/format.h>

#include "platform/call_log.h"
#include "platform/later.h"

namespace lune {
namespace {

void RecordSocialCall(std::string_view method, std::vector<std::string> args = {},
                      const SocialClient::Parameters& named = {}) {
    // Named parameters follow the plain ones, so the event "buy" with value 2.5 and level 3 is
    // logged as Social.LogAppEvent(buy, 2.5, level=3).
    for (const auto& [key, value] : named) {
        args.push_back(fmt::format("{}={}", key, value));
    }
    CallLog::Record("Social", method, args);
}

void Answer(SocialClient::ResultHandler handler, SocialResult result) {
    if (handler) {
        // Handler and result are moved into the lambda, so neither depends on the caller's
        // variables by the time it runs.
        AnswerLater([handler = std::move(handler), result = std::move(result)] { handler(result); });
    }
}

}  // namespace

SocialClient& SocialClient::Inst() {
    static SocialClient client;
    return client;
}

void SocialClient::Init(std::function<void()> onComplete, const std::function<void(bool)>& /*onGameShown*/) {
    RecordSocialCall("Init");
    AnswerLater([this, onComplete = std::move(onComplete)] {
        // Set on delivery and before onComplete, so the callback already finds the client
        // initialized.
        mInitialized = true;
        if (onComplete) {
            onComplete();
        }
    });
}

void SocialClient::ActivateApp() {
    RecordSocialCall("ActivateApp");
}

void SocialClient::FetchDeferredAppLink(ResultHandler onResult) {
    RecordSocialCall("FetchDeferredAppLink");
    SocialResult result;
    result.targetUrl = mDeferredAppLink;
    Answer(std::move(onResult), std::move(result));
}

void SocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultHandler onResult) {
    RecordSocialCall("LogInWithReadPermissions", permissions);
    SocialResult result;
    result.cancelled = true;
    Answer(std::move(onResult), std::move(result));
}

void SocialClient::LogOut() {
    RecordSocialCall("LogOut");
    mAccessToken.clear();
}

void SocialClient::GraphGet(const std::string& path, ResultHandler onResult) {
    RecordSocialCall("GraphGet", {path});
    SocialResult result;
    result.error = "Not logged in";
    Answer(std::move(onResult), std::move(result));
}

void SocialClient::LogAppEvent(const std::string& name, std::optional<float> value, const Parameters& parameters) {
    std::vector<std::string> args{name};
    // Tests whether there is a value at all, so a value of 0 is still logged.
    if (value) {
        args.push_back(fmt::to_string(*value));
    }
    RecordSocialCall("LogAppEvent", std::move(args), parameters);
}

void SocialClient::LogPurchase(float amount, const std::string& currency, const Parameters& parameters) {
    RecordSocialCall("LogPurchase", {fmt::to_string(amount), currency}, parameters);
}

}  // namespace lune
