#pragma once

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

/// What the measuring programs read their figures from.
namespace lune::bench {

/// Milliseconds since 1970, so that a figure can begin in the shell that launched the program.
inline double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The processor time of this thread: what others' work on the machine, and a software rasteriser's, leave alone.
inline double ThreadMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// One of the memory figures of /proc/self/status, in mebibytes.
inline double StatusMebibytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// The most memory that the process has held at once.
inline double PeakMebibytes() {
    return StatusMebibytes("VmHWM:");
}

/// The memory that the process holds now.
inline double ResidentMebibytes() {
    return StatusMebibytes("VmRSS:");
}

}  // namespace lune::bench
