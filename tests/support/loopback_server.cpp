/*
 * Runs a small HTTP server for tests on one background thread, which polls the listener and the
 * open connections together, gathers bytes until a request is complete, records it and then
 * answers as the manner asks. Test code reads the recorded requests from its own thread, so they
 * are shared under a mutex. The port is known before the thread starts, and the thread has ended
 * before the listener is closed.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/base/text.h"

namespace lune {
namespace {

int Checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

std::vector<std::string> QueryPairs(const std::string& target) {
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::vector<std::string>() : Split(target.substr(mark + 1), '&');
}

// Turns `a%20b+c` into `a b c`. It must run after the query is split, or an escaped `&` would be
// taken for a separator.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            plain += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

/// Nothing until the head and the whole body are there.
std::optional<ReceivedRequest> Parse(const std::string& received) {
    const std::string blankLine = "\r\n\r\n";
    const std::size_t headLength = received.find(blankLine);
    if (headLength == std::string::npos) return std::nullopt;

    const std::vector<std::string> words = SplitWords(received.substr(0, headLength));
    ReceivedRequest request{words.at(0), words.at(1), received.substr(headLength + blankLine.size())};
    for (std::size_t word = 0; word + 1 < words.size(); ++word) {
        // The header must be spelt and spaced just so, as a word of its own with the length as the
        // next word. Without it a request counts as complete once its head has ended.
        if (words[word] == "Content-Length:" && std::ssize(request.body) < ParseInt(words[word + 1]))
            return std::nullopt;
    }
    return request;
}

}  // namespace

std::string ReceivedRequest::Path() const {
    return target.substr(0, target.find('?'));
}

std::vector<std::string> ReceivedRequest::Keys() const {
    std::vector<std::string> keys;
    for (const std::string& pair : QueryPairs(target)) keys.push_back(pair.substr(0, pair.find('=')));
    return keys;
}

std::string ReceivedRequest::Value(const std::string& key) const {
    for (const std::string& pair : QueryPairs(target)) {
        // The `=` keeps `id` from matching `idx=1`. When a key is repeated, its first value wins.
        if (pair.starts_with(key + "=")) return Unescape(pair.substr(key.size() + 1));
    }
    return {};
}

LoopbackServer::LoopbackServer(Manner manner, std::string body) : mManner(manner), mBody(std::move(body)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    mListener = Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
    Checked(bind(mListener, reinterpret_cast<sockaddr*>(&address), length), "bind");
    // The address asked for port 0, for which the system picks a free port; this reads back which
    // one.
    Checked(getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length), "getsockname");
    mPort = ntohs(address.sin_port);
    // A bound socket that does not listen keeps the port taken, yet connections to it are refused.
    if (manner == Manner::Absent) return;

    Checked(listen(mListener, SOMAXCONN), "listen");
    mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty jthread asks the old one to stop and joins it, so Serve no longer uses
    // the listener when it is closed.
    mThread = {};
    close(mListener);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", mPort);
}

std::string LoopbackServer::Redirect(const std::string& url) const {
    const std::size_t host = url.find("//") + 2;
    // Needs a path: without a slash after the host, substr throws.
    return Url() + url.substr(url.find('/', host));
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mMutex);
    return mRequests;
}

void LoopbackServer::Serve(const std::stop_token& stop) {
    constexpr int kStopCheckMilliseconds = 10;
    std::vector<Connection> connections;
    while (!stop.stop_requested()) {
        std::vector<pollfd> sockets;
        for (const Connection& connection : connections) sockets.push_back({connection.socket, POLLIN, 0});
        sockets.push_back({mListener, POLLIN, 0});
        poll(sockets.data(), sockets.size(), kStopCheckMilliseconds);

        for (std::size_t index = 0; index < connections.size(); ++index) {
            Connection& connection = connections[index];
            // sockets[index] belongs to connections[index], so a finished connection is only
            // marked with -1 here and erased after the loop; erasing at once would shift the
            // pairs.
            if (sockets[index].revents != 0 && !Receive(connection)) close(std::exchange(connection.socket, -1));
        }
        if (sockets.back().revents != 0)
            connections.push_back({accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC), {}});
        std::erase_if(connections, [](const Connection& connection) { return connection.socket < 0; });
    }
    for (const Connection& connection : connections) close(connection.socket);
}

bool LoopbackServer::Receive(Connection& connection) {
    std::array<char, 4096> buffer{};
    const ssize_t count = recv(connection.socket, buffer.data(), buffer.size(), 0);
    if (count <= 0) return false;
    connection.received.append(buffer.data(), static_cast<std::size_t>(count));

    std::optional<ReceivedRequest> request = Parse(connection.received);
    if (!request) return true;
    {
        // Recorded before the answer is sent, so a client that has its answer will find its
        // request in Requests().
        const std::scoped_lock lock(mMutex);
        mRequests.push_back(std::move(*request));
    }
    if (mManner == Manner::Hanging) return true;
    const std::string answer = Answer();
    send(connection.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    return false;
}

std::string LoopbackServer::Answer() const {
    if (mManner == Manner::Rubbish) return "\x01\xFF moon cheese \r\n\x7F";
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       mManner == Manner::Polite ? "200 OK" : "500 Internal Server Error", mBody.size(), mBody);
}

}  // namespace lune
