#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lune {

/// A request as it came over the wire.
struct ReceivedRequest {
    std::string method;
    std::string target;  ///< The path and the query, still escaped.
    std::string body;

    std::string Path() const;
    /// The query's keys, in their order.
    std::vector<std::string> Keys() const;
    /// The unescaped value of a query key; empty when it is absent.
    std::string Value(const std::string& key) const;
};

/// A real HTTP server on a free loopback port, on a thread of its own, that remembers what it is asked.
class LoopbackServer {
public:
    enum class Manner {
        Polite,   ///< Answers 200 with the given body.
        Failing,  ///< Answers 500 with it.
        Rubbish,  ///< Answers bytes that are no HTTP.
        Hanging,  ///< Keeps the connection and never answers.
        Absent,   ///< Holds the port and refuses connections.
    };

    explicit LoopbackServer(Manner manner = Manner::Polite, std::string body = "ok");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Such as "http://127.0.0.1:40123".
    std::string Url() const;
    /// The same path and query on this server. It suits `Http::SetRouter`.
    std::string Redirect(const std::string& url) const;
    /// The complete requests so far. Requests sent side by side may arrive in any order.
    std::vector<ReceivedRequest> Requests() const;

private:
    struct Connection {
        int socket = -1;
        std::string received;
    };

    void Serve(const std::stop_token& stop);
    /// False once the connection is finished with.
    bool Receive(Connection& connection);
    std::string Answer() const;

    const Manner mManner;
    const std::string mBody;
    int mListener = -1;
    int mPort = 0;
    mutable std::mutex mMutex;
    std::vector<ReceivedRequest> mRequests;
    std::jthread mThread;
};

}  // namespace lune
