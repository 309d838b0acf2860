#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/math.h"
#include "play/command.h"

namespace lune {
class GlWindow;
class Host;
}  // namespace lune

namespace lune::play {

struct SessionOptions {
    /// Empty for a fresh temporary folder.
    std::string dataFolder;
    /// Whether the folder is removed at the end; a fresh temporary one always is.
    bool removeDataFolder = false;
    std::uint64_t seed = 1;
    /// The wall clock at the start, in UTC seconds; the real time when empty.
    std::optional<double> now;
    /// Requests go to this server, such as "http://127.0.0.1:9000", in place of their own. When empty none is sent.
    std::string reportServer;
};

/// The real game without a window, on a stepped clock. The game's state is global, so a process can have only one.
///
///     Session game;
///     game.Play("set PlayerDiamond 900\n start\n tap MainView/Play");
///     EXPECT_EQ(game.Query("get PlayerDiamond"), "900");
class Session {
public:
    static constexpr int kFramesPerSecond = 60;
    /// How long to wait for what may take a while, such as a board, and for what should come at once.
    static constexpr float kLongWait = 30;
    static constexpr float kShortWait = 3;

    /// What a command has asked of the process. Only the driver program acts on it.
    enum class Sequel { None, Exit, Kill, Restart, RestartStopped };

    explicit Session(SessionOptions options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs one command and returns its result. Throws when it fails, or when the game logs an error meanwhile.
    Lines Execute(std::string_view command);
    /// As Execute, with the result's lines joined by line ends.
    std::string Query(std::string_view command);
    /// Runs commands, one a line. Includes are sought in tests/journeys.
    void Play(std::string_view script);
    /// Runs a command on behalf of another, which answers for the log.
    Lines Dispatch(std::string_view command);

    // The game and its time.

    void Start();
    /// Starts the game, but runs only its first frame.
    void Boot();
    /// Does nothing unless the game is running.
    void Quit();
    bool HasStarted() const { return mPhase != Phase::Fresh; }
    bool IsRunning() const { return mPhase == Phase::Running; }
    /// Throws unless the game is running.
    Host& Game();

    void Step();
    /// Ends early when the game quits.
    void RunFor(float seconds);
    /// Returns whether `done` came true within `limit` seconds.
    bool TryRunUntil(const std::function<bool()>& done, float limit);
    /// Fails with "gave up waiting for `what`" when it does not.
    void RunUntil(const std::function<bool()>& done, std::string_view what, float limit = kLongWait);
    /// Runs at least one frame, and on until input, answers and board loads under way have arrived.
    void Settle();

    double Now() const { return mClockOrigin + SecondsRun(); }
    void SetNow(double now) { mClockOrigin = now - SecondsRun(); }

    // What has happened since last asked.

    Lines TakeRequests() { return std::exchange(mRequests, {}); }
    Lines TakeToleratedErrors() { return std::exchange(mToleratedErrors, {}); }
    /// From now on, logged errors that `filter` accepts fail no command.
    void Tolerate(std::function<bool(const std::string&)> filter) { mTolerated.push_back(std::move(filter)); }

    /// Opened at the first call, so that only pictures need GL.
    GlWindow& Canvas();
    const SessionOptions& Options() const { return mOptions; }
    void RemoveTemporaryData() const;

    /// Called at the end of every step, for measuring.
    std::function<void()> afterStep;
    Sequel sequel = Sequel::None;
    /// Where the finger was last put, in pixels of the logical screen.
    Vec2 pointer{0};
    /// The result of the query that was last compared with something.
    Lines lastResult;

private:
    enum class Phase { Fresh, Running, Ended };

    double SecondsRun() const { return static_cast<double>(mFrames) / kFramesPerSecond; }
    void NoteError(const std::string& message);
    std::string Route(const std::string& url);

    SessionOptions mOptions;
    std::unique_ptr<Host> mHost;
    std::unique_ptr<GlWindow> mCanvas;
    Phase mPhase = Phase::Fresh;
    std::int64_t mFrames = 0;
    double mClockOrigin = 0;
    int mLogListener = 0;
    Lines mErrors;
    Lines mToleratedErrors;
    Lines mRequests;
    std::vector<std::function<bool(const std::string&)>> mTolerated;
};

/// The moment of a local time written like 2027-03-01T10:00:00.
double ParseLocalTime(const std::string& text);

}  // namespace lune::play
