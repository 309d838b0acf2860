#pragma once

#include <functional>
#include <string>

namespace lune {

/// What the game asks of the machine itself.
class Device {
public:
    Device() = delete;

    /// One short buzz. A desktop has no motor, so it only shows in the call log.
    static void Vibrate();

    /// Tells the player why the game cannot go on, on stderr and in a message box, and has the program end with a
    /// failure status once this frame is over, without the usual focus and quit notifications. It returns, so the
    /// caller must stop what it was doing. Only the first report is shown.
    static void ReportFatalError(const std::string& message);
    static bool HasFatalError();

    /// Hands a link or a mailto address to the desktop. Other kinds of URL are refused with a warning.
    static void OpenUrl(const std::string& url);

    /// The desktop's part in the above. A program without a window installs none, and then nothing opens.
    struct Desktop {
        std::function<void(const std::string& url)> openUrl;
        std::function<void(const std::string& message)> showError;
    };
    static void SetDesktop(Desktop desktop);
};

}  // namespace lune
