// openings-bench SCRIPT DATA_FOLDER: plays a script in a real window, and prints a line for each board that it opens
// after start-up: its name, the cost of its first opening, and that of the slowest frame in the second after it. Each
// cost is two figures in milliseconds: by the clock, and in the game thread's processor time.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <set>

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

/// By the clock, and in processor time.
using Cost = glm::dvec2;

Cost Spent() {
    return {NowMs(), ThreadMs()};
}

class OpeningWatch {
public:
    void NoteStep() {
        const Cost step = Spent() - mFrameStart;
        const std::vector<std::string> arrivals = TakeArrivals();
        const bool isTimed = !arrivals.empty() || !mOpenings.empty();
        mWindow.Invalidate();
        if (isTimed || mFrame % kFramesBetweenDraws == 0) mWindow.Present();
        const Cost frame = Spent() - mFrameStart;

        for (Opening& opening : mOpenings) opening.slowestFrame = glm::max(opening.slowestFrame, frame);
        for (const std::string& name : arrivals) mOpenings.push_back({name, mFrame, mLeadIn[0] + mLeadIn[1] + frame});
        Report(mFrame - play::Session::kFramesPerSecond);
        mLeadIn[mFrame++ % mLeadIn.size()] = step;
        mFrameStart = Spent();
    }

    void Report(int openedBy) {
        std::erase_if(mOpenings, [&](const Opening& opening) {
            if (opening.frame > openedBy) return false;
            fmt::print("{} {:.1f} {:.1f} {:.1f} {:.1f}\n", opening.board, opening.cost.x, opening.cost.y,
                       opening.slowestFrame.x, opening.slowestFrame.y);
            return true;
        });
    }

    void Finish() { Report(mFrame); }

private:
    struct Opening {
        std::string board;
        int frame;
        Cost cost;
        Cost slowestFrame{0};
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
    std::array<Cost, 2> mLeadIn{};
    int mFrame = 0;
    Cost mFrameStart = Spent();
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
    WarmHeap heap;
    play::Session game({.dataFolder = dataFolder, .now = play::ParseLocalTime("2027-03-01T10:00:00")});
    OpeningWatch watch;
    heap.Wait();
    game.afterStep = [&] {
        heap.NoteFrame();
        watch.NoteStep();
    };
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
