#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lune {

/// Game time: it moves only when a frame is stepped.
class Time {
public:
    static constexpr float kMaxDelta = 0.1f;
    static constexpr float kFixedDelta = 0.02f;

    /// Seconds that this frame covers.
    static float Delta();
    /// The sum of all frames so far.
    static double Elapsed();
    static std::int64_t FrameCount();

    /// Begins a frame of `seconds`, capped at kMaxDelta so that a stall does not make things jump.
    static void Advance(float seconds);
};

/// Real time, which runs on while the game stands still.
class RealClock {
public:
    static double SinceStart();
    /// An empty source restores the system's.
    static void Replace(std::function<double()> secondsSinceStart);
};

/// A date and a time of day, as a calendar and a clock show them.
struct CivilTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

/// The wall clock and its time zone. Moments are UTC seconds since 1970.
class WallClock {
public:
    static double Now();
    static std::int64_t NowSeconds() { return static_cast<std::int64_t>(Now()); }
    static CivilTime LocalNow() { return ToLocal(NowSeconds()); }

    static CivilTime ToLocal(std::int64_t moment);
    static CivilTime ToUtc(std::int64_t moment);
    /// Fields out of range carry over: day 0 is the last of the month before.
    static std::int64_t FromLocal(const CivilTime& time);
    static std::int64_t FromUtc(const CivilTime& time);

    /// An empty source restores the system's.
    static void Replace(std::function<double()> now);
    /// Takes what the TZ variable takes, such as "EST5EDT,M3.2.0,M11.1.0".
    static void SetZone(const std::string& zone);
};

}  // namespace lune
