#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lune {

/// The most recent calls made to the stand-ins, one line each, such as `InAppBilling.purchaseItem(pack1)`.
class CallLog {
public:
    CallLog() = delete;

    static void Record(std::string_view target, std::string_view method, const std::vector<std::string>& args = {});

    /// Returns the lines recorded since the last call, oldest first.
    static std::vector<std::string> Take();
};

}  // namespace lune
