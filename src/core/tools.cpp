/*
 * Passes messages to the engine's log by severity, raises failed assertions as errors, and hands
 * logged errors to the reporter. That last path starts in InstallLogHook, whose listener calls
 * OnHandleEngineLog. The log-file and ray helpers stand apart from it.
 */
#include "core/tools.h"

#include <fstream>

#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/collision/ray.h"
#include "services/reports/reporter.h"

namespace lune {

void QZVTools::Write(QZVLogType type, const std::string& text, Where where) {
    switch (type) {
        case QZVLogType::eLog: return lune::Log::Info(text, where);
        case QZVLogType::eLogWarning: return lune::Log::Warning(text, where);
        case QZVLogType::eLogError: return lune::Log::Error(text, where);
    }
}

void QZVTools::Fail(const std::string& text, Where where) {
    throw Error(text.empty() ? "Assert:" : text, where);
}

void QZVTools::InstallLogHook() {
    // The static is initialised once, so further calls add no second listener, which would report
    // each error twice.
    [[maybe_unused]] static const int once = lune::Log::AddListener(
        [](const LogEntry& entry) { OnHandleEngineLog(entry.message, entry.stack, entry.type); });
}

void QZVTools::OnHandleEngineLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    mErrInfo = logString;
    mErrStack = stackTrace;
    // Errors are also logged from destructors, which must not raise one of their own.
    Guarded([] { QZVReporter::Inst().ReportError(mErrStack); });
}

std::string QZVTools::GetStackTrace(Where where) {
    return fmt::format("{0}:{1} at {2}:{3}-{4}\n", "lune", where.function_name(), where.file_name(), where.line(),
                       where.column());
}

std::string QZVTools::GetLogPath(std::string_view logFile) {
    return fmt::format("{0}/logs/{1}", Application::DataFolder(), logFile);
}

void QZVTools::LogToFile(std::string_view logFile, std::string_view szMsg, bool append) {
    const std::string path = GetLogPath(logFile);
    Assert(append || !Files::Exists(path), "The log {0} exists already", path);
    Files::MakeFolders(GetLogPath(""));
    // Append mode serves both cases, since without `append` the file was just found not to exist.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    // Flushing brings a failed write to light before the check below; left to the destructor, it
    // would go unnoticed. A failed opening is caught there too.
    file << szMsg << std::flush;
    Assert(file.good(), "Cannot write {0}", path);
}

bool QZVTools::IsHit(int /*layer*/, Vec3 orgPos, Vec3 dir, Ref<Node>& hitObject) {
    constexpr float kRayLength = 1000;
    // The z of both vectors is dropped, so the ray runs in the xy plane.
    const std::vector<RayHit> hits = CastRay(Vec2(orgPos), Vec2(dir), kRayLength);
    // A miss also clears whatever `hitObject` held before.
    hitObject = hits.empty() ? Ref<Node>() : hits.front().collider->GetNode();
    return !hits.empty();
}

}  // namespace lune
