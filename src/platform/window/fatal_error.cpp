#include "platform/window/fatal_error.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/render/text/ttf_library.h"

namespace lune {
namespace {

constexpr char kBoxTitle[] = "Letterlune";

bool IsStandardErrorRead() {
    struct stat status {};
    if (fstat(STDERR_FILENO, &status) != 0) return false;
    return isatty(STDERR_FILENO) != 0 || S_ISFIFO(status.st_mode) || S_ISREG(status.st_mode);
}

/// SDL's own box needs the old X fonts or a helper program, and many systems have neither. This one needs only the
/// game's font. It frees nothing, because its process ends with it.
void ShowPlainBox(const std::string& message) {
    constexpr int kFontSize = 18;
    constexpr int kTextWidth = 520;
    constexpr int kMargin = 28;
    constexpr SDL_Color kInk{0x47, 0x1e, 0x00, 0xff};
    constexpr SDL_Color kPaper{0xff, 0xfa, 0xf0, 0xff};

    const TtfLibrary* library = nullptr;
    try {
        library = &Ttf();
    } catch (const std::exception&) {
        return;
    }
    const TtfLibrary& ttf = *library;

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ttf.TTF_Init() != 0) return;
    TTF_Font* font = ttf.TTF_OpenFont(Assets::PathOf("Fonts/Quicksand-Bold.ttf").c_str(), kFontSize);
    if (font == nullptr) return;
    const std::string text = message + "\n\nClick or press any key to close.";
    SDL_Surface* lines = ttf.TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kInk, kTextWidth);
    if (lines == nullptr) return;
    SDL_Window* window = SDL_CreateWindow(kBoxTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          lines->w + 2 * kMargin, lines->h + 2 * kMargin, 0);

    SDL_Event event{};
    do {
        SDL_Surface* page = SDL_GetWindowSurface(window);
        if (page == nullptr) return;
        SDL_Rect place{kMargin, kMargin, lines->w, lines->h};
        SDL_FillRect(page, nullptr, SDL_MapRGB(page->format, kPaper.r, kPaper.g, kPaper.b));
        SDL_BlitSurface(lines, nullptr, page, &place);
        SDL_UpdateWindowSurface(window);
    } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT && event.type != SDL_KEYDOWN &&
             event.type != SDL_MOUSEBUTTONUP);
}

}  // namespace

void ShowFatalError(const std::string& message) {
    fmt::print(stderr, "letterlune: {}\n", message);
    if (!Application::Failure() && IsStandardErrorRead()) return;

    // A process of its own shows the box, so that whoever started the game gets its status without waiting for a click.
    if (fork() != 0) return;
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    closefrom(STDERR_FILENO + 1);
    std::signal(SIGHUP, SIG_IGN);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kBoxTitle, message.c_str(), nullptr) != 0) ShowPlainBox(message);
    _exit(EXIT_FAILURE);
}

}  // namespace lune
