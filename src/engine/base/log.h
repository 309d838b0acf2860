#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace lune {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::string stack;  ///< Function and location; never empty.

    bool IsError() const { return type >= LogType::Error; }
};

/// The debug log. Entries go to standard error and to every listener.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Write(LogType type, std::string_view message, Where where = Where::current());
    static void Info(std::string_view text, Where where = Where::current()) { Write(LogType::Info, text, where); }
    static void Warning(std::string_view text, Where where = Where::current()) { Write(LogType::Warning, text, where); }
    static void Error(std::string_view text, Where where = Where::current()) { Write(LogType::Error, text, where); }

    /// Entries milder than `type` are not printed; listeners still get them. Warning at first.
    static void PrintFrom(LogType type);

    /// Returns an id for RemoveListener. What a listener itself logs is printed, but not passed to listeners.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace lune
