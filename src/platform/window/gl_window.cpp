/*
 * Opens an SDL window with an OpenGL ES 3 context and converts between window units, drawable
 * pixels and the logical screen. SDL's video must run before the window opens, the window before
 * its context, and the context before the backend that loads GL functions through it. Present and
 * Capture build frames with the same builder and hand them to that backend. View gives the
 * letterboxed rectangle that both Present and ToScreen use, so that a click lands on what is drawn
 * there.
 */
#include "platform/window/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <cmath>
#include <utility>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/render/image.h"

namespace lune {
namespace {

constexpr float kShareOfDisplay = 0.9f;
/// The smallest text of the interface is 24 of the 1364 units of its height. At 568 pixels to that height, a small
/// phone's, it is 10 pixels high, its capitals 7: still legible.
constexpr int kMinWindowHeight = 568;
constexpr int kUsualRefreshRate = 60;

Vec2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

// SDL keeps only its latest error, so this is called straight after the call that failed.
Error NoGlError() {
    return Error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
}

void SetIcon(SDL_Window* window) {
    constexpr std::string_view kIcon = "Textures/AppIcon.png";
    if (!Assets::Exists(kIcon)) return;
    const Image icon = Image::LoadPng(Assets::PathOf(kIcon));
    std::vector<Rgba> topDown;
    // The image's rows run from the bottom up and SDL wants them from the top down, so whole rows
    // are copied from the last to the first. With width 2 and height 3, pixels 4-5 go first, then
    // 2-3, then 0-1.
    for (auto rowEnd = icon.pixels.end(); rowEnd != icon.pixels.begin(); rowEnd -= icon.width) {
        topDown.insert(topDown.end(), rowEnd - icon.width, rowEnd);
    }
    // The surface borrows the pixels of topDown, which must therefore outlive it.
    // SDL_SetWindowIcon takes a copy, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.width, icon.height, 32,
                                                              icon.width * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* OpenWindow(GlWindow::Mode mode) {
    // SDL picks the window's pixel format when it creates the window, so the attributes have to be
    // set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = mode == GlWindow::Mode::OnDisplay ? GlWindow::FittedSize() : GlWindow::MinimumSize();
    SDL_Window* window = SDL_CreateWindow("Letterlune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) throw NoGlError();
    const glm::ivec2 least = GlWindow::MinimumSize();
    SDL_SetWindowMinimumSize(window, least.x, least.y);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) throw NoGlError();
    // The result is not checked: a driver that refuses to wait for the refresh still gives a
    // usable context.
    SDL_GL_SetSwapInterval(1);
    return context;
}

}  // namespace

GlWindow::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        // The override priority beats an SDL_VIDEODRIVER in the environment. The plain hints of
        // the other branch give way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL would settle for a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    // The driver hints are read here, so they have to be set by now. SDL counts these calls, so
    // several Videos may overlap, and the subsystem stops with the last of them.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::FittedSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return ScreenSize();
    // The smaller ratio wins, so that both sides fit. A logical screen of 700x1400 in a usable
    // area of 1920x1000 has ratios of about 2.47 and 0.643, and the window becomes 450x900.
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / ScreenSize();
    return glm::round(ScreenSize() * std::min(room.x, room.y));
}

glm::ivec2 GlWindow::MinimumSize() {
    return {static_cast<int>(std::lround(kMinWindowHeight * ScreenSize().x / ScreenSize().y)), kMinWindowHeight};
}

void GlWindow::KeepMinimumSize() {
    // A window manager holds the window to its minimum, but without one the window could be made smaller still. One
    // that insists on a smaller size, as a tiling one may, is asked only once, so that the two do not argue for ever.
    glm::ivec2 size;
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    // Each side is raised on its own. If the minimum is 284x568, a window of 300x400 is asked to
    // become 300x568. Should it come back as 300x400, that size is already in mRefusedSize and no
    // second request follows.
    const glm::ivec2 least = glm::max(size, MinimumSize());
    if (least == size) {
        // Forgetting the refusal lets the same small size be corrected again later.
        mRefusedSize = {0, 0};
    } else if (std::exchange(mRefusedSize, size) != size) {
        SDL_SetWindowSize(mWindow.get(), least.x, least.y);
    }
}

GlWindow::GlWindow(Mode mode, std::string programCache)
    : mVideo(mode),
      mWindow(OpenWindow(mode), SDL_DestroyWindow),
      mContext(OpenContext(mWindow.get()), SDL_GL_DeleteContext),
      mBackend(SDL_GL_GetProcAddress, std::move(programCache)) {}

bool GlWindow::Present() {
    const PixelRect view = View();
    if (view.IsEmpty() || (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MINIMIZED) != 0) return false;
    // Without a new frame there must be no swap, since the back buffer's content is undefined
    // after the previous one.
    if (!mBackend.Draw(mBuilder.Build(view.width, view.height), view)) return false;
    SDL_GL_SwapWindow(mWindow.get());
    return true;
}

void GlWindow::ShowIcon() {
    SetIcon(mWindow.get());
}

Image GlWindow::Capture(int height) {
    // Adding half the divisor rounds to the nearest pixel. For a 701x1400 screen at height 1000,
    // the width is 501 and not 500.
    const int width = (height * Screen::Width() + Screen::Height() / 2) / Screen::Height();
    return mBackend.Capture(mBuilder.Build(width, height));
}

Vec2 GlWindow::ToScreen(int mouseX, int mouseY) const {
    // The mouse counts from the top, and on a dense display in larger units than pixels.
    glm::ivec2 units;
    glm::ivec2 pixels;
    SDL_GetWindowSize(mWindow.get(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(mWindow.get(), &pixels.x, &pixels.y);
    const PixelRect view = View();
    if (view.IsEmpty()) return {};
    // Flips the height and aims at the middle of the unit. In a window 100 units and 200 pixels
    // high, mouseY 0 becomes 99.5 units, which is pixel 199 from the bottom.
    const Vec2 pixel = (Vec2(mouseX, units.y - 1 - mouseY) + 0.5f) * Vec2(pixels) / Vec2(units);
    // A point on the letterbox bars comes out below 0 or beyond the screen's size; it is not
    // clamped.
    return (pixel - Vec2(view.x, view.y)) * ScreenSize() / Vec2(view.width, view.height);
}

double GlWindow::RefreshPeriod() const {
    // Starts zeroed, so that a failed query, like an unknown rate, falls back to
    // kUsualRefreshRate.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(mWindow.get()), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

PixelRect GlWindow::View() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(mWindow.get(), &pixels.x, &pixels.y);
    return Letterbox(pixels.x, pixels.y, ScreenSize());
}

}  // namespace lune
