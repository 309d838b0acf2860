// start-up-bench LAUNCH_MS DATA_FOLDER: the real game in its real window, with a look at every picture it shows. Prints
// the milliseconds from launch to the first with the loading board in it, the further ones until the home screen is
// loaded and drawn, and the peak memory after a while there.

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "engine/app/application.h"
#include "gauges.h"
#include "platform/window/desktop.h"
#include "ui/framework/ui_manager.h"

struct SDL_Window;

namespace lune::bench {
namespace {

/// Outlasts the loading board and the home screen's entrance.
constexpr double kStayMs = 3000;

double gLaunch = 0;
std::optional<double> gFirstPicture;
std::optional<double> gHomeLoaded;

void NotePicture() {
    const double now = NowMs() - gLaunch;
    if (!gFirstPicture && Boards().IsOpen("Loading")) gFirstPicture = now;
    if (!gHomeLoaded && Boards().IsOpen("MainView") && !Boards().IsAnyLoading()) gHomeLoaded = now;
    if (gHomeLoaded && now > *gHomeLoaded + kStayMs) Application::Quit();
}

}  // namespace
}  // namespace lune::bench

// The linker sends the game's calls here.
extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);
extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    __real_SDL_GL_SwapWindow(window);
    lune::bench::NotePicture();
}

int main(int argc, char** argv) {
    using namespace lune::bench;
    if (argc != 3) return EXIT_FAILURE;
    gLaunch = std::atof(argv[1]);
    lune::RunOnDesktop(argv[2]);
    if (!gHomeLoaded) return EXIT_FAILURE;
    fmt::print("{:.0f} {:.0f} {:.1f}\n", *gFirstPicture, *gHomeLoaded - *gFirstPicture, PeakMebibytes());
    return EXIT_SUCCESS;
}
