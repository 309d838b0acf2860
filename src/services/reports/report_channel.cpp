/*
 * Builds report URLs and sends them as plain GET requests. Open gathers the address and the
 * device's identity once, and Send adds table, time and option for each report.
 */
#include "services/reports/report_channel.h"

#include <fmt/core.h>

#include "core/bridge/sdk_helper.h"
#include "core/config/app_model.h"
#include "core/helper.h"
#include "services/reports/http.h"

namespace lune {
namespace {

bool NeedsEscape(unsigned char byte) {
    constexpr std::string_view kIllegalInUrl = "\"<>[\\]^`{|}";
    constexpr std::string_view kQuerySyntax = "&#%+";
    // The percent sign is escaped because it introduces an escape itself, and the plus because
    // servers commonly read it as a space.
    const auto isIn = [byte](std::string_view set) { return set.find(static_cast<char>(byte)) != set.npos; };
    return byte <= ' ' || byte > '~' || isIn(kIllegalInUrl) || isIn(kQuerySyntax);
}

}  // namespace

std::string EscapeQueryValue(std::string_view value) {
    std::string escaped;
    for (const char character : value) {
        // The unsigned byte keeps the hex at two digits for non-ASCII text. For example, "a b&c"
        // becomes "a%20b%26c".
        if (const auto byte = static_cast<unsigned char>(character); NeedsEscape(byte)) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

ReportChannel ReportChannel::Open(std::string channel, std::string language) {
    const std::string server = QZVAppModel::Inst().getAppCfg("QZVAndroidServerPrefix", "");
    // An empty server must leave the whole prefix empty, since Send takes that as its sign to stay
    // silent.
    return {
        .mServerPrefix = server.empty() ? "" : server + "/apns/app_analyse6.php",
        .mToken = QZVSdkHelper::Inst().GetDevToken(),
        .mDevice = QZVSdkHelper::Inst().GetDevType(),
        .mChannel = std::move(channel),
        .mLanguage = std::move(language),
    };
}

std::string ReportChannel::Send(std::string_view table, std::string_view option) const {
    if (mServerPrefix.empty()) return {};
    std::string url =
        fmt::format("{}?table={}&token={}&time={}&channel={}&lang={}&device={}&option={}", mServerPrefix,
                    EscapeQueryValue(table), EscapeQueryValue(mToken), QZVHelper::ConvertTimeToStr(QZVHelper::Time()),
                    mChannel, mLanguage, EscapeQueryValue(mDevice), EscapeQueryValue(option));
    QZVHttp::shared().requestByURL(url);
    // The URL shows that a request was started, not that the report arrived.
    return url;
}

}  // namespace lune
