/*
 * Runs HTTP requests through libcurl's multi interface without blocking the frame. Starting a
 * request adds a transfer to the one Transport and returns a handle on its shared outcome. Each
 * Poll lets curl move data, closes the transfers that have ended, then marks as done and removes
 * those left without a curl handle. An empty handle is thus the sign of an ended transfer, whether
 * it succeeded, failed to start or was never sent. Drain repeats this until a deadline and
 * abandons what remains.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/base/late_library.h"

namespace lune {

// Shared by the transfer, which writes it, and the copies of the request, which read it. The
// transfer's share keeps it alive for curl when every copy is gone.
struct HttpOutcome {
    bool done = false;
    std::string error;
    std::string response;
};

namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTotalTimeoutSeconds = 60;
constexpr long kMaxRedirects = 5;

struct CurlLibrary : LateLibrary {
    // Global set-up happens here because Curl() builds the one instance before handing it out, so
    // it precedes every other curl call.
    CurlLibrary() : LateLibrary("libcurl.so.4") { curl_global_init(CURL_GLOBAL_DEFAULT); }

    LATE_FUNCTION(curl_global_init);
    LATE_FUNCTION(curl_easy_cleanup);
    LATE_FUNCTION(curl_easy_init);
    LATE_FUNCTION(curl_easy_setopt);
    LATE_FUNCTION(curl_easy_strerror);
    LATE_FUNCTION(curl_multi_add_handle);
    LATE_FUNCTION(curl_multi_cleanup);
    LATE_FUNCTION(curl_multi_info_read);
    LATE_FUNCTION(curl_multi_init);
    LATE_FUNCTION(curl_multi_perform);
    LATE_FUNCTION(curl_multi_poll);
    LATE_FUNCTION(curl_multi_remove_handle);
    LATE_FUNCTION(curl_free);
    LATE_FUNCTION(curl_url);
    LATE_FUNCTION(curl_url_cleanup);
    LATE_FUNCTION(curl_url_get);
    LATE_FUNCTION(curl_url_set);
};

const CurlLibrary& Curl() {
    // The language lets one thread build a local static while others wait, which is why Prepare
    // may run on any thread.
    static const CurlLibrary library;
    return library;
}

struct CleanUp {
    void operator()(CURL* handle) const { Curl().curl_easy_cleanup(handle); }
};

struct Transfer {
    std::shared_ptr<HttpOutcome> outcome = std::make_shared<HttpOutcome>();
    /// Empty for a request that is not to be sent.
    std::unique_ptr<CURL, CleanUp> handle;
};

std::size_t AppendResponse(char* bytes, std::size_t size, std::size_t count, void* response) {
    static_cast<std::string*>(response)->append(bytes, size * count);
    // Curl takes any other count as a write error and ends the transfer.
    return size * count;
}

// Compares the parsed host, not the raw text, so a port or path makes no difference. A URL that
// cannot be parsed counts as remote.
bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(Curl().curl_url(), Curl().curl_url_cleanup);
    char* text = nullptr;
    if (Curl().curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        Curl().curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, Curl().curl_free);
    const std::string_view host = text;
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

/// Owns the transfers under way and the multi handle that drives them.
class Transport {
public:
    Transport() = default;
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    ~Transport() {
        // Transfers must leave the multi handle before it is cleaned up.
        Abandon();
        if (mMulti != nullptr) Curl().curl_multi_cleanup(mMulti);
    }

    void SetRouter(Http::Router router) { mRouter = std::move(router); }
    bool IsBusy() const { return !mTransfers.empty(); }

    // A null body makes a GET, any other a POST, even an empty one. The outcome is not marked done
    // here, even when nothing is sent; the next Poll does that.
    std::shared_ptr<HttpOutcome> Start(const std::string& url, const std::string* body) {
        const std::string target = mRouter ? mRouter(url) : url;
        Transfer& transfer = mTransfers.emplace_back();
        if (!target.empty()) {
            // When the router answers with an empty text, neither branch runs, and the request
            // ends without an error.
            Send(transfer, target, body);
        } else if (url.empty()) {
            transfer.outcome->error = "No URL";
        }
        return transfer.outcome;
    }

    void Poll() {
        if (mTransfers.empty()) {
            return;
        }
        if (mMulti != nullptr) {
            CollectFinished();
        }
        // The assignment is meant: it marks the outcome done and selects the transfer for removal
        // in one step.
        mTransfers.remove_if([](Transfer& transfer) { return transfer.outcome->done = !transfer.handle; });
    }

    // Needs the multi handle. Drain calls it only when a Poll has left transfers with handles, and
    // Send makes the multi handle before those.
    void WaitForActivity(std::chrono::milliseconds limit) {
        Curl().curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(limit.count()), nullptr);
    }

    void Abandon() {
        for (Transfer& transfer : mTransfers) {
            Close(transfer, CURLE_ABORTED_BY_CALLBACK);
            transfer.outcome->done = true;
        }
        mTransfers.clear();
    }

private:
    void Send(Transfer& transfer, const std::string& url, const std::string* body) {
        const CurlLibrary& curl = Curl();
        if (mMulti == nullptr) mMulti = curl.curl_multi_init();
        transfer.handle.reset(curl.curl_easy_init());
        CURL* handle = transfer.handle.get();
        curl.curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl.curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A proxy named in the environment would carry even a local request off the machine.
        if (IsOnThisMachine(url)) curl.curl_easy_setopt(handle, CURLOPT_PROXY, "");
        curl.curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl.curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl.curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        // Keeps curl from using signals for its timeouts, which would not suit a program with
        // several threads.
        curl.curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl.curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl.curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
        curl.curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendResponse);
        curl.curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.outcome->response);
        if (body != nullptr) {
            // The size must come first, as curl copies the body on the next call and would
            // otherwise stop at a zero byte. The copy is needed because the body dies when Post
            // returns.
            curl.curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            curl.curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body->data());
        }
        if (curl.curl_multi_add_handle(mMulti, handle) != CURLM_OK) {
            // Drops the handle, so the next Poll reports the failure like any other ended
            // transfer.
            Close(transfer, CURLE_FAILED_INIT);
        }
    }

    void CollectFinished() {
        int remaining = 0;
        Curl().curl_multi_perform(mMulti, &remaining);
        while (const CURLMsg* message = Curl().curl_multi_info_read(mMulti, &remaining)) {
            const auto transfer = std::ranges::find(mTransfers, message->easy_handle,
                                                    [](const Transfer& each) { return each.handle.get(); });
            if (message->msg == CURLMSG_DONE && transfer != mTransfers.end()) {
                // The result is passed by value, since removing the handle also invalidates the
                // message.
                Close(*transfer, message->data.result);
            }
        }
    }

    void Close(Transfer& transfer, CURLcode result) {
        if (result != CURLE_OK) {
            transfer.outcome->error = Curl().curl_easy_strerror(result);
        }
        if (transfer.handle) {
            // The handle must leave the multi handle before reset frees it.
            Curl().curl_multi_remove_handle(mMulti, transfer.handle.get());
            transfer.handle.reset();
        }
    }

    CURLM* mMulti = nullptr;
    std::list<Transfer> mTransfers;
    Http::Router mRouter;
};

Transport& TheTransport() {
    static Transport transport;
    return transport;
}

}  // namespace

HttpRequest HttpRequest::Get(const std::string& url) {
    return HttpRequest(TheTransport().Start(url, nullptr));
}

HttpRequest HttpRequest::Post(const std::string& url, std::string body) {
    return HttpRequest(TheTransport().Start(url, &body));
}

bool HttpRequest::IsDone() const {
    return mOutcome->done;
}

const std::string& HttpRequest::ErrorText() const {
    return mOutcome->error;
}

const std::string& HttpRequest::Response() const {
    return mOutcome->response;
}

void Http::SetRouter(Router router) {
    TheTransport().SetRouter(std::move(router));
}

void Http::Prepare() {
    Curl();
}

void Http::Poll() {
    TheTransport().Poll();
}

bool Http::IsBusy() {
    return TheTransport().IsBusy();
}

void Http::Drain(std::chrono::milliseconds grace) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + grace;
    Transport& transport = TheTransport();
    // Polls before looking at the clock, so even a grace of zero collects what has already
    // finished.
    for (transport.Poll(); transport.IsBusy(); transport.Poll()) {
        // Rounded up, so that 0.4 ms left waits for 1 ms instead of counting as nothing.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        transport.WaitForActivity(left);
    }
    transport.Abandon();
}

}  // namespace lune
