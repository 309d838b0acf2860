#pragma once

namespace lune {

/// Marks the game as starting up for as long as it lives. Meanwhile a request to quit waits, and frames run even
/// without focus, so that the start-up always reaches its commit.
class StartupGuard {
public:
    StartupGuard() { ++sCount; }
    ~StartupGuard() { --sCount; }
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    static bool IsHeld() { return sCount > 0; }

private:
    static inline int sCount = 0;
};

}  // namespace lune
