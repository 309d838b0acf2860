#include "platform/window/desktop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/base/scope_exit.h"
#include "engine/input/input_target.h"
#include "engine/net/http.h"
#include "engine/render/gl/textures.h"
#include "engine/render/text/font.h"
#include "platform/host/host.h"
#include "platform/phone/device.h"
#include "platform/window/gl_window.h"
#include "platform/window/url_opener.h"
#include "platform/window/warm_heap.h"

namespace lune {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr float kStartUpFrameSeconds = 1.0f / 60;
constexpr int kFramesToLoadABoard = 2;
constexpr int kNetworkPollMilliseconds = 20;
/// A signal that comes just before the program falls asleep does not wake it, so no sleep is endless.
constexpr int kLongestSleepMilliseconds = 2000;
/// After drawing, the wait ends this early in the frame, to leave the exact beat to the display's own refresh.
constexpr double kShareOfDrawnFrame = 0.9;

/// Feeds the host with the window's events and with real time.
class MainLoop {
public:
    MainLoop(Host& host, GlWindow& window, WarmHeap& heap) : mHost(host), mWindow(window), mHeap(heap) {}

    void Run() {
        Clock::time_point previous = Clock::now();
        while (!Application::ShouldQuit()) {
            const Clock::time_point start = Clock::now();
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
            mHost.Step(static_cast<float>(Duration(start - std::exchange(previous, start)).count()));
            if (Application::ShouldQuit()) break;

            const double share = mWindow.Present() ? kShareOfDrawnFrame : 1;
            mHeap.NoteFrame();
            std::this_thread::sleep_until(start + Duration(mWindow.RefreshPeriod() * share));
            if (mHost.IsIdle()) {
                SDL_WaitEventTimeout(nullptr, Http::IsBusy() ? kNetworkPollMilliseconds : kLongestSleepMilliseconds);
                previous = Clock::now();
            }
        }
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            case SDL_MOUSEMOTION: mHost.Move(mWindow.ToScreen(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: Handle(event.button); break;
            case SDL_MOUSEWHEEL: mHost.Scroll(event.wheel.preciseY); break;
            case SDL_KEYDOWN: Handle(event.key); break;
            case SDL_TEXTINPUT: mHost.Type(event.text.text); break;
            default: break;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: mHost.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: mHost.SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: mHost.Minimize(); break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: mHost.Restore(); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                mWindow.KeepMinimumSize();
                mWindow.Invalidate();
                break;
            default: break;
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = mWindow.ToScreen(event.x, event.y);
        event.state == SDL_PRESSED ? mHost.Press(point) : mHost.Release(point);
    }

    void Handle(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_ESCAPE && event.repeat == 0) mHost.Back();
        if (key == SDLK_BACKSPACE) mHost.PressKey(EditKey::Backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) mHost.PressKey(EditKey::Enter);
    }

    Host& mHost;
    GlWindow& mWindow;
    WarmHeap& mHeap;
};

/// Runs the game until the loading board is up, and rehearses its first picture for the glyphs and the pictures in it.
/// The game starts only once there is a display to play on, whose size it is told.
void StartGame(Host& host, std::future<glm::ivec2> windowSize) {
    // Meanwhile the font library and the score of others that it needs are loaded. Libraries load one at a time, and
    // this is over before the window's GL driver, which takes a while, begins to load.
    Font::Default();
    const glm::ivec2 size = windowSize.get();
    host.Boot();
    for (int frame = 0; frame < kFramesToLoadABoard && !Application::ShouldQuit(); ++frame)
        host.Step(kStartUpFrameSeconds);
    GlTextures::Prepare(FrameBuilder().Build(size.x, size.y));
}

}  // namespace

void RunOnDesktop(const std::string& dataFolder) {
    // SDL turns an interrupt into a quit event only if it is not being ignored, as it is in a shell's background job.
    std::signal(SIGINT, SIG_DFL);
    // Caught rather than ignored, since a browser opened from here would inherit the ignoring.
    std::signal(SIGPIPE, [](int) {});

    WarmHeap heap;
    Host host(dataFolder);
    Device::SetUrlOpener(OpenOnDesktop);
    const ScopeExit quitSdl(SDL_Quit);
    // SDL's first step loads a library of its own, which had better not wait for the font's.
    SDL_InitSubSystem(SDL_INIT_EVENTS);

    // Opening the display and loading the GL driver take longer than starting the game, and neither needs the other.
    std::promise<glm::ivec2> windowSize;
    std::future<void> started = std::async(std::launch::async, StartGame, std::ref(host), windowSize.get_future());
    // Without a display, the game's start hears so rather than waiting for ever.
    const ScopeExit noDisplay([&windowSize] { std::promise<glm::ivec2>().swap(windowSize); });
    const GlWindow::Video video(GlWindow::Mode::OnDisplay);
    windowSize.set_value(GlWindow::FittedSize());
    GlWindow window(GlWindow::Mode::OnDisplay, host.DataPath() + "/gl-programs.cache");
    started.get();
    heap.Wait();
    if (!Application::Failure()) window.Present();

    // What the first picture could do without.
    window.ShowIcon();
    Audio::Open();
    const ScopeExit closeAudio(Audio::Close);
    const std::future<void> network = std::async(std::launch::async, Http::Prepare);

    MainLoop(host, window, heap).Run();
    host.Shutdown();
    if (Application::Failure()) throw Error(*Application::Failure());
}

}  // namespace lune
