// empty-window-bench LAUNCH_MS: the yardstick. Opens a window like the game's, clears it, and prints the milliseconds
// from launch to that picture and its peak memory.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "gauges.h"

int main(int argc, char** argv) {
    SDL_DisplayMode display{};
    // The order matters: the display can be asked for its size only once the video subsystem is
    // up.
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDesktopDisplayMode(0, &display) != 0) return EXIT_FAILURE;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // On a display 1080 high this gives 972, and a width of 972 * 768 / 1364 = 547. Multiplying
    // first keeps the integer division from losing the ratio.
    const int height = display.h * 9 / 10;
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 768 / 1364,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;

    SDL_PumpEvents();
    reinterpret_cast<PFNGLCLEARPROC>(SDL_GL_GetProcAddress("glClear"))(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // The argument must be in milliseconds since 1970, as NowMs is.
    const double firstPicture = lune::bench::NowMs() - std::atof(argv[1]);
    std::printf("%.0f %.1f\n", firstPicture, lune::bench::PeakMebibytes());
    SDL_Quit();
    return EXIT_SUCCESS;
}
