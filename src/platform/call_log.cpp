#include "platform/call_log.h"

#include <fmt/format.h>

#include <deque>

namespace lune {
namespace {

// In normal play nobody takes the lines, so the log must not grow for ever.
constexpr std::size_t kMaxLines = 4096;

std::deque<std::string>& Lines() {
    static std::deque<std::string> lines;
    return lines;
}

}  // namespace

void CallLog::Record(std::string_view target, std::string_view method, const std::vector<std::string>& args) {
    if (Lines().size() == kMaxLines) {
        Lines().pop_front();
    }
    Lines().push_back(fmt::format("{}.{}({})", target, method, fmt::join(args, ", ")));
}

std::vector<std::string> CallLog::Take() {
    std::vector<std::string> taken(Lines().begin(), Lines().end());
    Lines().clear();
    return taken;
}

}  // namespace lune
