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

    /// Hands a link or a mailto address to the desktop. Other kinds of URL are refused with a warning.
    static void OpenUrl(const std::string& url);

    /// Says how the desktop opens a URL. A program without a window sets nothing, and then nothing opens.
    static void SetUrlOpener(std::function<void(const std::string& url)> opener);
};

}  // namespace lune
