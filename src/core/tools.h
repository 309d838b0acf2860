#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace lune {

class Node;

enum class QZVLogType { eLog, eLogWarning, eLogError };

/// A message with the place where it was written, which is what an error report carries.
struct LogMessage {
    template <typename Text>
    LogMessage(const Text& message, Where place = Where::current()) : text(message), where(place) {}

    /// Fills in {0}, {1} and so on. Without arguments the text stands as it is, braces and all.
    template <typename... Args>
    std::string Format(const Args&... args) const {
        return sizeof...(Args) == 0 ? std::string(text) : fmt::vformat(text, fmt::make_format_args(args...));
    }

    std::string_view text;
    Where where;
};

/// Logging and assertions, and the hook that turns every logged error into an error report.
class QZVTools {
public:
    QZVTools() = delete;

    template <typename... Args>
    static void Log(const LogMessage& msg, const Args&... args) {
        Write(QZVLogType::eLog, msg.Format(args...), msg.where);
    }
    template <typename... Args>
    static void LogWarning(const LogMessage& msg, const Args&... args) {
        Write(QZVLogType::eLogWarning, msg.Format(args...), msg.where);
    }
    template <typename... Args>
    static void LogError(const LogMessage& msg, const Args&... args) {
        Write(QZVLogType::eLogError, msg.Format(args...), msg.where);
    }
    static void Log(const LogMessage& log, QZVLogType logType) { Write(logType, std::string(log.text), log.where); }

    /// Raises an error, which ends the current operation, unless `condition` holds.
    template <typename... Args>
    static void Assert(bool condition, const LogMessage& msg, const Args&... args) {
        if (!condition) Fail(msg.Format(args...), msg.where);
    }
    static void Assert(bool condition, Where where = Where::current()) {
        if (!condition) Fail("", where);
    }

    /// From now on, errors in the engine's log go to OnHandleEngineLog.
    static void InstallLogHook();
    static void OnHandleEngineLog(const std::string& logString, const std::string& stackTrace, LogType type);
    /// The caller's frame, as one line.
    static std::string GetStackTrace(Where where = Where::current());

    /// Writes to a file in the data folder's "logs". Without `append`, a file that exists already is an error.
    static void LogToFile(std::string_view logFile, std::string_view szMsg, bool append);
    static std::string GetLogPath(std::string_view logFile);

    /// Casts a ray of 1000 units against the colliders of every layer; `hitObject` is the nearest, or empty.
    static bool IsHit(int layer, Vec3 orgPos, Vec3 dir, Ref<Node>& hitObject);

private:
    static void Write(QZVLogType type, const std::string& text, Where where);
    [[noreturn]] static void Fail(const std::string& text, Where where);

    static inline std::string mErrInfo;
    static inline std::string mErrStack;
};

}  // namespace lune
