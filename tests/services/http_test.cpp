/*
 * Sends the game's web requests to loopback servers that answer properly, badly or not at all.
 * Requests run beside the frames, so a test starts them, lets frames pass and drains them before
 * it looks at the server, the file or the log. A failed transfer has to be silent and must leave
 * the local file as it was.
 */
#include "services/reports/http.h"

#include <chrono>
#include <cstdlib>

#include "core/helper.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "support/loopback_server.h"
#include "support/model_test.h"

namespace lune {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Manner;

class WebTest : public ModelTest {
protected:
    WebTest() {
        // The listener holds its own share of the string, so the text stays valid even if the
        // listener outlives the fixture.
        Log::AddListener([log = mLog](const LogEntry& entry) { *log += entry.message + "\n"; });
    }

    /// Lets the requests finish, though only after the game has gone on for some frames without them.
    static void FinishRequests() {
        RunFrames(3);
        Http::Drain(10s);
        RunFrames();
    }

    std::shared_ptr<std::string> mLog = std::make_shared<std::string>();
    const std::string mFile = QZVHelper::getSavePath() + "file.bytes";
};

TEST_F(WebTest, ABadServerLeavesNoTrace) {
    for (const Manner manner : {Manner::Absent, Manner::Rubbish, Manner::Failing}) {
        const LoopbackServer server(manner);
        ASSERT_TRUE(Files::Write(mFile, "old"));
        QZVHttp::shared().requestByURL(server.Url() + "/report");
        QZVHttp::shared().getFileByURL(server.Url() + "/file", mFile);
        QZVHttp::shared().postFileByURL(server.Url() + "/file", mFile);
        FinishRequests();
        // Nothing can arrive at an absent server; the other two receive all three requests, so
        // their silence below concerns answers that really failed.
        EXPECT_EQ(server.Requests().size(), manner == Manner::Absent ? 0U : 3U);
        EXPECT_EQ(Files::Read(mFile), "old");
        EXPECT_EQ(*mLog, "");
    }
}

TEST_F(WebTest, ALocalRequestPassesTheEnvironmentsProxyBy) {
    const LoopbackServer proxy;
    const LoopbackServer server;
    setenv("http_proxy", proxy.Url().c_str(), 1);
    // Both spellings are removed, since either could exempt the local address and the test would
    // then pass for the wrong reason.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    QZVHttp::shared().requestByURL(server.Url() + "/report");
    FinishRequests();
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_TRUE(proxy.Requests().empty());
}

TEST_F(WebTest, AHangingServerHoldsUpNeitherFramesNorOtherRequestsNorQuitting) {
    const LoopbackServer server(Manner::Hanging);
    QZVHttp::shared().requestByURL(server.Url() + "/first");
    QZVHttp::shared().requestByURL(server.Url() + "/second");
    // Waiting until both have arrived proves that the unanswered first request does not block the
    // second, and frames go on meanwhile.
    while (server.Requests().size() < 2) {
        Http::Poll();
        RunFrames();
    }
    EXPECT_TRUE(Http::IsBusy());
    // The server will never answer, so the drain has to give up after its 10 milliseconds and drop
    // both requests.
    Http::Drain(10ms);
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_EQ(*mLog, "");
}

TEST_F(WebTest, FilesTravelWholeInBothDirections) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 4 + 1 + 4 = 9.
    const std::string bytes("moon\0cake", 9);
    const LoopbackServer server(Manner::Polite, bytes);
    QZVHttp::shared().getFileByURL(server.Url() + "/down", mFile, "a");
    FinishRequests();
    // This uploads the file that the download has just written, so the first transfer must be
    // finished before.
    QZVHttp::shared().postFileByURL(server.Url() + "/up", mFile, "b");
    FinishRequests();

    ASSERT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(server.Requests()[1].method, "POST");
    EXPECT_EQ(server.Requests()[1].body, bytes);
    EXPECT_EQ(*mLog, "download file success, file : " + mFile + " , tag : a\ndownload file success, tag : b\n");
}

TEST_F(WebTest, AMissingFileIsNotUploaded) {
    const ExpectedError error("the file that post by url save failed");
    // No test step has written the file, so the call fails before a request is begun.
    QZVHttp::shared().postFileByURL("http://127.0.0.1:1/", mFile);
    EXPECT_FALSE(Http::IsBusy());
}

}  // namespace
}  // namespace lune
