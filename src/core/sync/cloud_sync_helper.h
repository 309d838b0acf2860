#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace lune {

/// Checks a cloud's answer to a sync. This platform has no cloud, so the requests do nothing.
class CloudSyncHelper {
public:
    CloudSyncHelper() = delete;

    static void pushToCloud() {}
    static void pullToLocal() {}
    static void newPaidPack(int /*type*/, float /*hours*/, const std::string& /*transid*/) {}

    /// {"ret": 0, "data": {...}} or {"ret": 1, "info": "why"}
    static void handleSyncResponse(std::string_view text);
    static void handleSyncResponseSuccess(const nlohmann::json& data);
    static void handleSyncResponseError(std::string_view error);
};

}  // namespace lune
