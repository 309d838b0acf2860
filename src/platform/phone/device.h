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

    /// Hands a link or a mailto address to the desktop. Other kinds of URL are refused with a warning. When the
    /// desktop has nothing to open it with, the plug-in's receiver hears so through "OnOpenUrlFailed", with the URL.
    static void OpenUrl(const std::string& url);

    /// Says how the desktop opens a URL; the opener tells whether the desktop took it. A program without a window
    /// sets nothing, and then nothing opens.
    static void SetUrlOpener(std::function<bool(const std::string& url)> opener);
};

}  // namespace lune
