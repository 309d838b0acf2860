#pragma once

#include <string>
#include <string_view>

namespace lune {

/// The game's one way to reach a web server. Every call returns at once; the request completes across frames.
class QZVHttp {
public:
    static QZVHttp& shared();

    /// Sends a GET and forgets it: the answer is not read and a failure leaves no trace.
    void requestByURL(const std::string& url);
    /// Replaces `destFile` with the server's answer. A failed download leaves the file as it was.
    void getFileByURL(const std::string& url, const std::string& destFile, const std::string& tag = "");
    void postFileByURL(const std::string& url, const std::string& filePath, const std::string& tag = "");

    void getFileCallback(std::string_view bytes, const std::string& filePath, const std::string& tag);
    void postFileCallback(const std::string& tag);
};

/// A self-test for developers: it sends one query to the data-recovery server.
struct QZVHttpTest {
    static void unitTest();
};

}  // namespace lune
