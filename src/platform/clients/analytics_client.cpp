/*
 * Writes each analytics call to CallLog under the target "Analytics", with its arguments in the
 * order they were given.
 */
#include "platform/clients/analytics_client.h"

#include "platform/call_log.h"

namespace lune {

void AnalyticsClient::Start(const std::string& appKey, const std::string& channel) {
    CallLog::Record("Analytics", "Start", {appKey, channel});
}

void AnalyticsClient::LogEvent(const std::string& name, const std::string& parameter) {
    CallLog::Record("Analytics", "LogEvent", {name, parameter});
}

}  // namespace lune
