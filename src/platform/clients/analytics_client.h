#pragma once

#include <string>

namespace lune {

/// Stands in for the analytics client: it records its calls and sends nothing.
class AnalyticsClient {
public:
    AnalyticsClient() = delete;

    static void Start(const std::string& appKey, const std::string& channel);
    static void LogEvent(const std::string& name, const std::string& parameter);
};

}  // namespace lune
