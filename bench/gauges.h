#pragma once

#include <chrono>
#include <fstream>
#include <string>

/// What the measuring programs read their figures from.
namespace lune::bench {

/// Milliseconds since 1970, so that a figure can begin in the shell that launched the program.
inline double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The most memory that the process has held at once.
inline double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace lune::bench
