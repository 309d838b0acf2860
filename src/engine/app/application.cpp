/*
 * Holds the program's wishes to quit, its focus and pause state and the screen size in one shared
 * state. Quitting is only recorded here and has to be polled through `ShouldQuit`, while changes
 * of focus and pause go straight to the scene.
 */
#include "engine/app/application.h"

#include "engine/base/singleton.h"
#include "engine/scene/scene.h"

namespace lune {
namespace {

struct ApplicationState {
    bool quitAsked = false;
    int quitHolds = 0;
    bool shutDown = false;
    std::optional<std::string> failure;
    std::string dataFolder;
    bool hasFocus = true;
    bool paused = false;
    int screenWidth = 768;
    int screenHeight = 1364;
};

ApplicationState& State() {
    return Immortal<ApplicationState>();
}

}  // namespace

void Application::Quit() {
    State().quitAsked = true;
}

void Application::Fail(std::string message) {
    if (!State().failure) State().failure = std::move(message);
}

bool Application::ShouldQuit() {
    // A failure ends the program even while a hold lives. A held-back `Quit` stays recorded and
    // counts once the last hold is gone.
    return State().failure || (State().quitAsked && !IsQuitHeld());
}

const std::optional<std::string>& Application::Failure() {
    return State().failure;
}

Application::QuitHold::QuitHold() {
    ++State().quitHolds;
}

Application::QuitHold::~QuitHold() {
    --State().quitHolds;
}

bool Application::IsQuitHeld() {
    return State().quitHolds > 0;
}

const std::string& Application::DataFolder() {
    return State().dataFolder;
}

void Application::SetDataFolder(std::string folder) {
    State().dataFolder = std::move(folder);
}

bool Application::HasFocus() {
    return State().hasFocus;
}

void Application::SetFocus(bool hasFocus) {
    // The new value is stored before the notice goes out, so `HasFocus` already agrees with it.
    // Focus starts as true, so a first `SetFocus(true)` tells nobody.
    if (std::exchange(State().hasFocus, hasFocus) != hasFocus) Scene::NotifyFocus(hasFocus);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) != paused) Scene::NotifyPause(paused);
}

void Application::Shutdown() {
    // The flag is set before any notice, so a call made from within one returns at once.
    if (std::exchange(State().shutDown, true)) return;
    SetFocus(false);
    Scene::NotifyQuit();
}

int Screen::Width() {
    return State().screenWidth;
}

int Screen::Height() {
    return State().screenHeight;
}

void Screen::SetSize(int width, int height) {
    State().screenWidth = width;
    State().screenHeight = height;
}

}  // namespace lune
