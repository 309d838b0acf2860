#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace lune {

/// The running program, as the game sees it. The platform layer reads the wishes and delivers the notices.
class Application {
public:
    /// Asks to quit. It happens after this frame, and not while a QuitHold lives.
    static void Quit();
    /// Gives up: the player is shown `message`, and the program ends with a failure. The first message stays.
    static void Fail(std::string message);
    static bool ShouldQuit();
    static const std::optional<std::string>& Failure();

    /// Puts off quitting for as long as it lives, as start-up does until it has committed.
    class QuitHold {
    public:
        QuitHold();
        QuitHold(const QuitHold&) = delete;
        QuitHold& operator=(const QuitHold&) = delete;
        ~QuitHold();
    };
    static bool IsQuitHeld();

    /// Where the player's data lies; without a final slash.
    static const std::string& DataFolder();
    static void SetDataFolder(std::string folder);

    static bool HasFocus();
    /// These tell the components, and only of a change.
    static void SetFocus(bool hasFocus);
    static void SetPaused(bool paused);
    /// Delivers focus loss, unless that has happened, and then the quit notice; once.
    static void Shutdown();
};

/// The logical screen, in pixels. It is fixed at launch, whatever the window's size.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static void SetSize(int width, int height);
};

}  // namespace lune
