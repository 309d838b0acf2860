#pragma once

#include <string>
#include <string_view>

namespace lune {

/// Escapes a query value: bytes that a URL cannot hold, and those that would cut or extend the query. Commas and
/// single quotes stay, as the report server splits the option at them.
std::string EscapeQueryValue(std::string_view value);

/// The wire format that all reports share: who is reporting, and to which address.
struct ReportChannel {
    std::string mServerPrefix;  ///< The address up to the query.
    std::string mToken;
    std::string mDevice;
    std::string mChannel;
    std::string mLanguage;

    /// Takes the address from the app settings and the device's identity from the bridge.
    static ReportChannel Open(std::string channel, std::string language);

    /// Sends one report and returns its URL. Without an address nothing is sent and the result is empty.
    std::string Send(std::string_view table, std::string_view option) const;
};

}  // namespace lune
