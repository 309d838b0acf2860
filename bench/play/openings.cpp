// openings-bench SCRIPT DATA_FOLDER: plays a script in a real window, and prints a line for each board that it opens
// after start-up: the name, the milliseconds of its first opening, and those of the slowest frame in the second after
// that.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <numeric>
#include <set>
#include <thread>

#include "engine/base/text.h"
#include "gauges.h"
#include "platform/window/gl_window.h"
#include "platform/window/warm_heap.h"
#include "play/script.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune::bench {
namespace {

/// Between openings the screen is drawn now and then, untimed, so that what it shows is loaded as it would be in play.
constexpr int kFramesBetweenDraws = 30;
/// The stepped clock rushes past the loading board, which the real game shows for this long at least.
constexpr std::chrono::seconds kLoadingDelay{1};

class OpeningWatch {
public:
    void NoteStep() {
        const double stepMs = NowMs() - mFrameStart;
        const std::vector<std::string> arrivals = TakeArrivals();
        const bool isTimed = !arrivals.empty() || !mOpenings.empty();
        mWindow.Invalidate();
        if (isTimed || mFrame % kFramesBetweenDraws == 0) mWindow.Present();
        const double frameMs = NowMs() - mFrameStart;

        for (Opening& opening : mOpenings) opening.slowestFrameMs = std::max(opening.slowestFrameMs, frameMs);
        const double leadInMs = std::reduce(mLeadIn.begin(), mLeadIn.end());
        for (const std::string& name : arrivals) mOpenings.push_back({name, mFrame, leadInMs + frameMs});
        Report(mFrame - play::Session::kFramesPerSecond);
        mLeadIn[mFrame++ % mLeadIn.size()] = stepMs;
        mFrameStart = NowMs();
    }

    void Report(std::size_t openedBy) {
        std::erase_if(mOpenings, [&](const Opening& opening) {
            if (static_cast<std::ptrdiff_t>(openedBy - opening.frame) < 0) return false;
            fmt::print("{} {:.1f} {:.1f}\n", opening.board, opening.openingMs, opening.slowestFrameMs);
            return true;
        });
    }

    void Finish() { Report(mFrame); }

private:
    struct Opening {
        std::string board;
        std::size_t frame;
        double openingMs;
        double slowestFrameMs = 0;
    };

    std::vector<std::string> TakeArrivals() {
        std::vector<std::string> arrivals;
        for (const Ref<QZVUI>& board : Boards().OpenBoards()) {
            if (mSeen.insert(board->mUIName).second) arrivals.push_back(board->mUIName);
        }
        // What opens under the loading board is part of start-up, which has a measure of its own.
        if (Boards().IsOpen("Loading")) arrivals.clear();
        return arrivals;
    }

    GlWindow mWindow{GlWindow::Mode::OnDisplay};
    std::set<std::string> mSeen;
    std::vector<Opening> mOpenings;
    /// The steps before a board appears: the one that asks for it, and the one that may load its template.
    std::array<double, 2> mLeadIn{};
    std::size_t mFrame = 0;
    double mFrameStart = NowMs();
};

/// Runs a command of a tour, but takes no pictures.
void Follow(play::Session& game, const std::string& command) {
    const std::vector<std::string> words = Split(command, ' ');
    if (words.front() == "portrait") {
        game.Execute("await " + words.at(1));
        game.Execute("wait " + (words.size() > 2 ? words[2] : "1.5"));
    } else if (words.front() != "shot") {
        game.Execute(command);
    }
}

void PlayStage(const play::Lines& commands, const std::string& dataFolder) {
    const WarmHeap heap;
    play::Session game({.dataFolder = dataFolder, .now = play::ParseLocalTime("2027-03-01T10:00:00")});
    OpeningWatch watch;
    std::this_thread::sleep_for(kLoadingDelay);
    game.afterStep = [&] { watch.NoteStep(); };
    for (const std::string& command : commands) Follow(game, command);
    watch.Finish();
}

/// The commands between one restart and the next.
std::vector<play::Lines> StagesOf(const std::string& script) {
    std::vector<play::Lines> stages(1);
    for (const play::ScriptLine& line : play::LoadScript(script)) {
        if (!line.command.starts_with("restart")) {
            stages.back().push_back(line.command);
        } else {
            stages.push_back(line.command.ends_with("stopped") ? play::Lines{} : play::Lines{"start"});
        }
    }
    return stages;
}

}  // namespace
}  // namespace lune::bench

int main(int argc, char** argv) try {
    if (argc != 3) return EXIT_FAILURE;
    for (const lune::play::Lines& stage : lune::bench::StagesOf(argv[1])) {
        // A process can hold only one game.
        if (fork() == 0) {
            lune::bench::PlayStage(stage, argv[2]);
            return EXIT_SUCCESS;
        }
        if (int status = 0; wait(&status) < 0 || status != 0) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return EXIT_FAILURE;
}
