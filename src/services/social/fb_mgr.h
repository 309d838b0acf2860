#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

struct SocialResult;

/// The milestones that are sent as app events, each once per install.
enum class FB_EVENT_TYPE { L3, L7, C7_4, T3_10, T3_20, T3_30 };

/// The name under which a milestone is sent: that of its enumerator.
std::string EventName(FB_EVENT_TYPE type);

/// Wraps the Facebook client: app and purchase events, the ad that led to the install, and logging in.
class FBMgr : public QZVIModule, public Singleton<FBMgr> {
public:
    using Parameters = std::map<std::string, std::string>;

    Task OnInit() override;
    void Init();

    /// The ad that the install's deferred link named, or "unknow".
    std::string GetADSource() const;
    void HandleResult(const SocialResult& result);
    void ParseDeepLink(std::string_view url);

    void LogIn();
    void LogOut();

    /// Purchase events are dropped while the client is not initialised.
    void LogPurchaseStart(float money, int level, const std::string& productId);
    void LogPurchaseFinish(float money, int level, const std::string& productId);
    void LogEvent(const std::string& eventName, const Parameters& parameters = {});

private:
    void OnInitComplete();
    void SetdeepLinkHandle();
};

}  // namespace lune
