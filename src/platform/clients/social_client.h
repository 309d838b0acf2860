#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lune {

/// The answer to a request of the social client. Each request fills only the members that concern it.
struct SocialResult {
    std::string error;
    bool cancelled = false;
    /// Set in the answer about the deferred app link, and empty there when the install came from no link.
    std::optional<std::string> targetUrl;
    /// The members of a graph answer, such as "id" and "name".
    std::map<std::string, std::string> values;
};

/// Stands in for the social network's client: it records its calls and sends nothing, so every log-in is cancelled.
/// Callbacks arrive on a later frame.
class SocialClient {
public:
    using Parameters = std::map<std::string, std::string>;
    using ResultHandler = std::function<void(const SocialResult&)>;

    static SocialClient& Inst();

    /// `onGameShown` is for the client's own screens covering the game, of which the stand-in has none.
    void Init(std::function<void()> onComplete, const std::function<void(bool shown)>& onGameShown);
    bool IsInitialized() const { return mInitialized; }
    void ActivateApp();

    void FetchDeferredAppLink(ResultHandler onResult);
    /// Pretends that the game was installed through this link.
    void SetDeferredAppLink(std::string url) { mDeferredAppLink = std::move(url); }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultHandler onResult);
    void LogOut();
    bool IsLoggedIn() const { return !mAccessToken.empty(); }
    const std::string& AccessToken() const { return mAccessToken; }
    void GraphGet(const std::string& path, ResultHandler onResult);

    void LogAppEvent(const std::string& name, std::optional<float> value, const Parameters& parameters);
    void LogPurchase(float amount, const std::string& currency, const Parameters& parameters);

private:
    SocialClient() = default;

    bool mInitialized = false;
    std::string mAccessToken;
    std::string mDeferredAppLink;
};

}  // namespace lune
