/*
 * Runs the game frame by frame and carries out commands against it. Execute wraps Dispatch and
 * turns errors that the game logged into a failure of the command. All waiting comes down to Step,
 * which counts frames, and both clocks are derived from that count, so game time stands still
 * between steps. The constructor hooks the clocks, the router and the log to this object, and the
 * destructor must unhook them.
 */
#include "play/session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "platform/host/host.h"
#include "platform/later.h"
#include "platform/window/gl_window.h"
#include "play/script.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "letterlune-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
    if (mkdtemp(path.data()) == nullptr) throw CommandError("cannot make a temporary folder");
    return path;
}

long FramesIn(float seconds) {
    // Rounds to the nearest frame: 0.1 s is 6 frames, 0.01 s is 1 and 0.005 s is none.
    return std::lround(seconds * Session::kFramesPerSecond);
}

}  // namespace

Session::Session(SessionOptions options) : mOptions(std::move(options)) {
    if (mOptions.dataFolder.empty()) {
        mOptions.dataFolder = MakeTemporaryFolder();
        mOptions.removeDataFolder = true;
    }
    try {
        mHost = std::make_unique<Host>(mOptions.dataFolder);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the folder has to go here.
        RemoveTemporaryData();
        throw;
    }
    // Must come before WallClock is replaced, since from then on WallClock asks Now(), which
    // itself needs the origin.
    mClockOrigin = mOptions.now.value_or(WallClock::Now());
    Random::Seed(mOptions.seed);
    WallClock::Replace([this] { return Now(); });
    RealClock::Replace([this] { return SecondsRun(); });
    Http::SetRouter([this](const std::string& url) { return Route(url); });
    mLogListener = Log::AddListener([this](const LogEntry& entry) {
        if (entry.IsError()) NoteError(entry.message);
    });
}

Session::~Session() {
    // The game shuts down first, while its clocks, router and log listener are still in place. The
    // folder goes last.
    Quit();
    Log::RemoveListener(mLogListener);
    Http::SetRouter({});
    RealClock::Replace({});
    WallClock::Replace({});
    RemoveTemporaryData();
}

Lines Session::Execute(std::string_view command) {
    Lines result;
    std::string failure;
    try {
        result = Dispatch(command);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // An error in the log is most often the cause of whatever else went wrong, so it is told first.
    if (const Lines logged = std::exchange(mErrors, {}); !logged.empty()) {
        failure = fmt::format("the game logged: {}{}{}", logged.front(), failure.empty() ? "" : "; then: ", failure);
    }
    if (!failure.empty()) {
        // A failed command must not leave a request to exit or restart behind for the driver.
        sequel = Sequel::None;
        throw CommandError(failure);
    }
    return result;
}

std::string Session::Query(std::string_view command) {
    return Join(Execute(command), "\n");
}

void Session::Play(std::string_view script) {
    for (const std::string& text : Split(script, '\n')) {
        for (const ScriptLine& line : ExpandLine(text, LETTERLUNE_JOURNEY_DIR)) {
            try {
                Execute(line.command);
                // Relies on the order of Sequel: Exit is dropped and the next line runs, while the
                // values after it are refused.
                if (std::exchange(sequel, Sequel::None) > Sequel::Exit) throw CommandError("only a script can do that");
            } catch (const CommandError& error) {
                throw CommandError(fmt::format("{}: {}", line.command, error.what()));
            }
        }
    }
}

Lines Session::Dispatch(std::string_view command) {
    Arguments args(command);
    const std::string name = args.Word();
    const auto found = CommandTable().find(name);
    if (found == CommandTable().end()) throw CommandError(fmt::format("unknown command \"{}\"", name));
    Lines result = found->second.run(*this, args);
    // Each command takes the arguments it wants, so what is left over shows only after it has run.
    if (!args.Empty()) throw CommandError(fmt::format("too many arguments for: {}", found->second.usage));
    return result;
}

void Session::Boot() {
    if (HasStarted()) throw CommandError("the game has been started already");
    // Step calls Game, which throws unless the phase is Running, so the phase is set first.
    mPhase = Phase::Running;
    mHost->Boot();
    Step();
}

void Session::Start() {
    Boot();
    RunUntil([] { return !Application::IsQuitHeld() && !Boards().IsAnyLoading() && !Boards().IsOpen("Loading"); },
             "the loading board to go");
}

void Session::Quit() {
    if (!IsRunning()) return;
    // Set before the shutdown, so that a Quit called from within it returns at once.
    mPhase = Phase::Ended;
    mHost->Shutdown();
}

Host& Session::Game() {
    if (!IsRunning()) throw CommandError(HasStarted() ? "the game has quit" : "the game has not been started");
    return *mHost;
}

void Session::Step() {
    Host& host = Game();
    // Counted before the host's step, so that the game sees the new frame's time while it runs.
    ++mFrames;
    host.Step(1.0f / kFramesPerSecond);
    if (afterStep) afterStep();
    if (Application::ShouldQuit()) Quit();
    if (Application::Failure()) throw CommandError(*Application::Failure());
}

void Session::RunFor(float seconds) {
    // Makes the call fail when the game is not running, even for zero frames. Later the loop's own
    // test ends it quietly if the game quits.
    Game();
    for (long left = FramesIn(seconds); left > 0 && IsRunning(); --left) Step();
}

// Looks before each step and once after the last: a limit of 3 s allows 180 steps and 181 looks.
// If the game quits before `done` holds, the next Step throws.
bool Session::TryRunUntil(const std::function<bool()>& done, float limit) {
    for (long left = FramesIn(limit); !done(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Session::RunUntil(const std::function<bool()>& done, std::string_view what, float limit) {
    Game();
    if (!TryRunUntil(done, limit)) throw CommandError(fmt::format("gave up waiting for {}", what));
}

void Session::Settle() {
    const auto settled = [this] {
        // A game that has quit counts as settled, as a further Step would throw.
        if (!IsRunning() || !mHost->IsGameRunning()) return true;
        return !Input::HasQueuedEvents() && !HasPendingAnswers() && !Boards().IsAnyLoading();
    };
    if (IsRunning()) Step();
    // The result is dropped on purpose: after kShortWait the command goes on, settled or not.
    TryRunUntil(settled, kShortWait);
}

GlWindow& Session::Canvas() {
    if (!mCanvas) mCanvas = std::make_unique<GlWindow>(GlWindow::Mode::Offscreen);
    return *mCanvas;
}

void Session::RemoveTemporaryData() const {
    // Takes the error code form, which does not throw for file errors, because the destructor
    // calls this.
    std::error_code ignored;
    if (mOptions.removeDataFolder) std::filesystem::remove_all(mOptions.dataFolder, ignored);
}

void Session::NoteError(const std::string& message) {
    // One accepting filter is enough. Tolerated errors are kept apart until TakeToleratedErrors,
    // where Execute does not see them.
    const bool tolerated = std::ranges::any_of(mTolerated, [&](const auto& accepts) { return accepts(message); });
    (tolerated ? mToleratedErrors : mErrors).push_back(message);
}

std::string Session::Route(const std::string& url) {
    // Noted before the server is looked at, so TakeRequests also tells of requests that are never
    // sent.
    mRequests.push_back(url);
    if (mOptions.reportServer.empty()) return {};
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t path = url.find('/', url.find(kSchemeEnd) + kSchemeEnd.size());
    // Only the part from the path on is kept. A URL without a path gives npos, which min brings
    // down to the length, as substr would throw beyond it.
    return mOptions.reportServer + url.substr(std::min(path, url.size()));
}

double ParseLocalTime(const std::string& text) {
    CivilTime time;
    // `%n` is reached only when all six fields were read, so 0 means a bad form, and a length
    // short of the text means something trails it. The check there and back uses UTC because a
    // local hour skipped by daylight saving would not return as written. February 30 of 2027 comes
    // back as March 2 and is refused.
    int length = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &time.year, &time.month, &time.day, &time.hour, &time.minute,
                &time.second, &length);
    // Fields out of range would carry over, which the way there and back shows.
    if (length == 0 || length != std::ssize(text) || WallClock::ToUtc(WallClock::FromUtc(time)) != time) {
        throw CommandError(fmt::format("\"{}\" is not a time like 2027-03-01T10:00:00", text));
    }
    return static_cast<double>(WallClock::FromLocal(time));
}

}  // namespace lune::play
