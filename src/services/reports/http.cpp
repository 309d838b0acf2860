/*
 * Sends web requests without making the caller wait. Downloads and uploads each start a coroutine
 * that polls the request and runs a callback on success; the callback saves the file or logs the
 * upload. Plain requests skip the coroutine, as nobody reads their answer.
 */
#include "services/reports/http.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>

#include "build_settings.h"
#include "core/coroutine_helper.h"
#include "core/tools.h"
#include "engine/base/files.h"
#include "engine/net/http.h"
#include "engine/tasks/task.h"
#include "services/reports/report_channel.h"

namespace lune {
namespace {

/// Waits for the request, and hands its answer on only if it succeeded.
Task CoOnSuccess(HttpRequest request, std::function<void(const std::string& answer)> handler) {
    // Request and handler are taken by value, so they live in the coroutine's frame and the
    // captured reference stays valid while it is suspended.
    co_await Until([&request] { return request.IsDone(); });
    // A failed request ends here without a log entry, and the handler never runs.
    if (request.ErrorText().empty()) handler(request.Response());
}

}  // namespace

QZVHttp& QZVHttp::shared() {
    static QZVHttp sQZVHttp;
    return sQZVHttp;
}

void QZVHttp::requestByURL(const std::string& url) {
    // No task waits for it: the request runs to its end by itself, even while the game stands still or is quitting.
    HttpRequest::Get(url);
}

void QZVHttp::getFileByURL(const std::string& url, const std::string& destFile, const std::string& tag) {
    // The strings are captured by copy because the lambda runs after this call has returned. It
    // also keeps this object's address, so the object must outlive the request, as the one from
    // shared() does.
    const auto save = [this, destFile, tag](const std::string& bytes) { getFileCallback(bytes, destFile, tag); };
    QZVCoroutineHelper::StartCoroutine(CoOnSuccess(HttpRequest::Get(url), save));
}

void QZVHttp::postFileByURL(const std::string& url, const std::string& filePath, const std::string& tag) {
    // The whole file is read before anything is sent, so an unreadable file means no request at
    // all, and later changes to it do not affect the upload.
    std::optional<std::string> bytes = Files::Read(filePath);
    if (!bytes) {
        QZVTools::LogError("the file that post by url save failed, file : {0} , eception : {1}", filePath,
                           std::strerror(errno));
        return;
    }
    const auto confirm = [this, tag](const std::string& /*answer*/) { postFileCallback(tag); };
    QZVCoroutineHelper::StartCoroutine(CoOnSuccess(HttpRequest::Post(url, std::move(*bytes)), confirm));
}

void QZVHttp::getFileCallback(std::string_view bytes, const std::string& filePath, const std::string& tag) {
    if (!Files::Write(filePath, bytes)) {
        QZVTools::LogError("the file that download by url save failed, file : {0} , eception : {1}", filePath,
                           std::strerror(errno));
        return;
    }
    QZVTools::Log("download file success, file : {0} , tag : {1}", filePath, tag);
}

void QZVHttp::postFileCallback(const std::string& tag) {
    QZVTools::Log("download file success, tag : {0}", tag);
}

void QZVHttpTest::unitTest() {
    QZVHttp::shared().requestByURL(fmt::format("{}/recover/recover_query.php?token={}&table=ios_fizzlet_recover",
                                               settings::kRecoveryServer, EscapeQueryValue(settings::kRecoveryToken)));
}

}  // namespace lune
