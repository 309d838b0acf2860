/*
 * Turns the command line into an Invocation and feeds commands one by one from a script, or from
 * standard input, to a Session, printing the results and "ok" or an error. After each command the
 * session's sequel decides whether to go on, stop, die at once or start over. Starting over
 * replaces the process by a new one, which receives the state and the commands still queued as
 * arguments. A failed command ends a script with a failing exit code, whereas an interactive run
 * carries on.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <deque>

#include "build_settings.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/host/host.h"
#include "play/script.h"
#include "play/session.h"

namespace lune::play {
namespace {

using Sequel = Session::Sequel;

constexpr std::string_view kStandardInput = "-";

// What the command line asked for. Runner keeps a reference to it, so it must outlive the run, and
// StartAfresh reads it again to build the next command line.
struct Invocation {
    SessionOptions session;
    std::string script;
    std::vector<std::string> assetFolders;
    bool verbose = false;
    /// Only after a restart: the commands that the last process had yet to run, each as place, line end, command.
    std::optional<std::vector<std::string>> inherited;
};

// A result keeps to one line, with its line ends written as \n, so that a program reading the
// output can go line by line. The flush lets it see each answer at once, even through a pipe.
void Print(std::string_view line) {
    fmt::print("{}\n", ReplaceAll(line, "\n", "\\n"));
    std::fflush(stdout);
}

/// Runs a script, or standard input, through a session.
class Runner {
public:
    // The queue starts from the inherited commands if there are any to take over, else from the
    // script. An interactive run starts empty and reads as it goes. Inheritance is checked first,
    // so a restarted script does not begin again from the top.
    explicit Runner(const Invocation& invocation) : mInvocation(invocation), mSession(invocation.session) {
        if (invocation.inherited) {
            for (const std::string& entry : *invocation.inherited) {
                // Split at the first line end: "a.txt:3\ntap Play" gives the place "a.txt:3" and
                // the command "tap Play".
                const std::size_t split = entry.find('\n');
                mQueue.push_back({entry.substr(split + 1), entry.substr(0, split)});
            }
        } else if (!IsInteractive()) {
            std::ranges::move(LoadScript(invocation.script), std::back_inserter(mQueue));
        }
    }

    int Run() {
        while (mSession.sequel != Sequel::Exit && HasCommand()) {
            // Taken off the queue before it runs, so a restart does not hand the same command on
            // to the new process.
            const ScriptLine line = std::move(mQueue.front());
            mQueue.pop_front();
            // A failure in a script returns here, without the closing "quit" below.
            if (!Attempt(line, [&] { Execute(line); }) && !IsInteractive()) return EXIT_FAILURE;
        }
        // Run at the end of the commands and after an exit alike; if quitting fails, so does the
        // whole run.
        const bool quitCleanly = Attempt({"quit", mInvocation.script}, [&] { mSession.Execute("quit"); });
        return quitCleanly && !Application::Failure() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    bool IsInteractive() const { return mInvocation.script == kStandardInput; }

    bool HasCommand() {
        // Input is read only once the queue is empty, so no line is taken before its turn. A line
        // that expands to nothing, or that fails to expand, leaves the queue empty and the loop
        // reads the next one. At the end of the input the queue stays empty and the run ends.
        for (std::string text; mQueue.empty() && IsInteractive() && std::getline(std::cin, text);) {
            Attempt({}, [&] { std::ranges::move(ExpandLine(text, "."), std::back_inserter(mQueue)); });
        }
        return !mQueue.empty();
    }

    // Only a CommandError is reported and turned into false; other exceptions go on up to main. A
    // script's failure is also written to the error stream, with its place and command.
    bool Attempt(const ScriptLine& line, const std::function<void()>& action) const {
        try {
            action();
            return true;
        } catch (const CommandError& error) {
            Print(fmt::format("error: {}", error.what()));
            if (!IsInteractive()) fmt::print(stderr, "{}: {}: {}\n", line.place, line.command, error.what());
            return false;
        }
    }

    void Execute(const ScriptLine& line) {
        for (const std::string& result : mSession.Execute(line.command)) Print(result);
        // The "ok" of a restart is that of the new process's start.
        if (mSession.sequel == Sequel::Restart) {
            // "start" goes to the front, ahead of the commands still waiting, and bears the place
            // of the restart so that an error in it points there.
            mQueue.push_front({"start", line.place});
        } else {
            Print("ok");
        }
        // Both kinds of restart replace the process, but after RestartStopped no "start" has been
        // queued, so the new game waits for the script to start it.
        if (mSession.sequel == Sequel::Restart || mSession.sequel == Sequel::RestartStopped) StartAfresh();
        if (mSession.sequel == Sequel::Kill) {
            mSession.RemoveTemporaryData();
            // Ends the process without destructors or exit handlers, as a killed app would end.
            // That is why the temporary data has to be removed by hand just before.
            _exit(EXIT_SUCCESS);
        }
    }

    /// Replaces this process by a new one, the one sure way to keep nothing in memory.
    [[noreturn]] void StartAfresh() const {
        // The options come from the session, and the clock and the screen size are those of this
        // moment, so the new process goes on from the present state and not from the original
        // command line.
        const SessionOptions& options = mSession.Options();
        std::vector<std::string> args{"letterlune-play", "--data=" + options.dataFolder,
                                      fmt::format("--seed={}", options.seed),
                                      fmt::format("--screen={}x{}", Screen::Width(), Screen::Height()),
                                      fmt::format("--resume-at={}", mSession.Now())};
        // Hands on the duty to delete the folder, which the new process could not tell from a
        // folder chosen by the user.
        if (options.removeDataFolder) args.emplace_back("--remove-data");
        if (!options.reportServer.empty()) args.push_back("--send-to=" + options.reportServer);
        if (mInvocation.verbose) args.emplace_back("--verbose");
        for (const std::string& folder : mInvocation.assetFolders) args.push_back("--assets=" + folder);
        // One argument for each waiting command, in order, in the form that the constructor splits
        // again.
        for (const ScriptLine& line : mQueue) args.push_back(fmt::format("--then={}\n{}", line.place, line.command));
        args.push_back(mInvocation.script);

        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must not change from here on. The
        // null at the end is required by execv.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // On Linux this link leads to the running program itself, wherever it was started from. On
        // success execv does not return and no destructor runs, so the data folder survives for
        // the new process; the throw is reached only on failure.
        execv("/proc/self/exe", argv.data());
        throw std::system_error(errno, std::generic_category(), "cannot restart");
    }

    const Invocation& mInvocation;
    Session mSession;
    std::deque<ScriptLine> mQueue;
};

int Main(int argc, char** argv) {
    Invocation invocation;
    SessionOptions& session = invocation.session;
    std::string now;
    std::string screen;
    std::vector<std::string> inherited;

    CLI::App app("Plays Letterlune from a script, without a window. The command \"help\" lists the commands.");
    app.set_version_flag("--version", std::string("Letterlune ") + settings::kVersion);
    app.add_option("script", invocation.script, "Script file, or - for standard input")->required();
    app.add_option("--data", session.dataFolder, "Data folder (default: a fresh temporary one)")->type_name("DIR");
    app.add_option("--seed", session.seed, "Seed of the random source (default: 1)")->type_name("N");
    app.add_option("--now", now, "Local time at the start, like 2027-03-01T10:00:00")->type_name("TIME");
    app.add_option("--screen", screen, "Logical screen (default: 768x1364)")->type_name("WxH");
    app.add_option("--send-to", session.reportServer, "Really send requests, to this server")->type_name("URL");
    // One folder for each flag. As the option fills a list, it would otherwise also swallow the
    // script name that follows it.
    app.add_option("--assets", invocation.assetFolders, "Baked folder to search before the game's own")
        ->type_name("DIR")
        ->allow_extra_args(false);
    app.add_flag("--verbose", invocation.verbose, "Print the whole log, not only warnings and errors");

    // These options are what StartAfresh passes on, not meant to be typed by hand.
    CLI::Option_group* handover = app.add_option_group("");
    const CLI::Option* resumed = handover->add_option("--resume-at", session.now);
    handover->add_option("--then", inherited)->allow_extra_args(false);
    handover->add_flag("--remove-data", session.removeDataFolder);
    CLI11_PARSE(app, argc, argv);

    // The presence of --resume-at marks a restart, not that of any --then. With no commands left,
    // the list is empty but set, which keeps the script from being loaded a second time.
    if (*resumed) invocation.inherited = std::move(inherited);
    if (!now.empty()) session.now = ParseLocalTime(now);
    if (!screen.empty()) SetScreenSize(screen);
    if (invocation.verbose) Log::PrintFrom(LogType::Info);
    for (const std::string& folder : invocation.assetFolders) Assets::AddOverlay(folder);
    // Whatever was read ahead would be lost to the process that follows a restart.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    return Runner(invocation).Run();
}

}  // namespace
}  // namespace lune::play

// Catches what Attempt lets through, such as the system error of a failed restart.
int main(int argc, char** argv) try { return lune::play::Main(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "letterlune-play: {}\n", error.what());
    return EXIT_FAILURE;
}
