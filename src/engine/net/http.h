#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace lune {

struct HttpOutcome;

/// An HTTP request that completes across frames: poll IsDone, as in `co_await Until([&] { return r.IsDone(); })`.
///
/// Copies share one request, and it goes on to its end even when every copy has been dropped. It is never done
/// inside the call that starts it, and a failure is never logged: it only shows in ErrorText.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url);
    static HttpRequest Post(const std::string& url, std::string body);

    bool IsDone() const;
    /// Empty unless the request has failed; a status of 400 or above is a failure.
    const std::string& ErrorText() const;
    /// The bytes of the answer, complete once the request is done.
    const std::string& Response() const;

private:
    explicit HttpRequest(std::shared_ptr<const HttpOutcome> outcome) : mOutcome(std::move(outcome)) {}

    std::shared_ptr<const HttpOutcome> mOutcome;
};

/// Moves the requests along. The program's main loop calls it, also while the game stands still.
class Http {
public:
    Http() = delete;

    /// Sees the URL of each new request and returns the one to contact, or an empty text to send nothing, in which
    /// case the request succeeds with an empty answer.
    using Router = std::function<std::string(const std::string& url)>;
    static void SetRouter(Router router);

    /// Loads the network library, which would otherwise hold up the first request. Any thread may call this.
    static void Prepare();
    /// Does whatever can be done without waiting.
    static void Poll();
    static bool IsBusy();
    /// Waits at most `grace` for the requests under way, then fails the rest.
    static void Drain(std::chrono::milliseconds grace);
};

}  // namespace lune
