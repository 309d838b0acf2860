#include "engine/base/log.h"

#include <array>
#include <cstdio>
#include <map>

#include "engine/base/scope_exit.h"
#include "engine/base/singleton.h"
#include "engine/base/text.h"

namespace lune {
namespace {

struct LogState {
    LogType printFrom = LogType::Warning;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool notifying = false;
};

std::string StackText(const Where& where) {
    const std::string_view file = where.file_name();
    return fmt::format("{} (at {}:{})", where.function_name(), file.substr(file.rfind('/') + 1), where.line());
}

void Print(const LogEntry& entry) {
    static constexpr std::array kPrefixes{"info", "warning", "error", "exception"};
    std::string line = fmt::format("[{}] {}\n", At(kPrefixes, entry.type), entry.message);
    if (entry.IsError()) line += fmt::format("    {}\n", entry.stack);
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void Log::Write(LogType type, std::string_view message, Where where) {
    LogState& state = Immortal<LogState>();
    const LogEntry entry{type, std::string(message), StackText(where)};
    if (type >= state.printFrom) Print(entry);
    if (state.notifying) return;

    state.notifying = true;
    const ScopeExit done([&] { state.notifying = false; });
    for (const auto snapshot = state.listeners; const auto& listener : snapshot) {
        Guarded([&] { listener.second(entry); });
    }
}

void Log::PrintFrom(LogType type) {
    Immortal<LogState>().printFrom = type;
}

int Log::AddListener(Listener listener) {
    LogState& state = Immortal<LogState>();
    state.listeners.emplace(state.nextId, std::move(listener));
    return state.nextId++;
}

void Log::RemoveListener(int id) {
    Immortal<LogState>().listeners.erase(id);
}

}  // namespace lune
