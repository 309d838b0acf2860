/*
 * Keeps game time, real time and wall time in one shared Clocks object. Game time changes in
 * Advance alone, while the other two ask the system at each call unless a replacement source is
 * set. Calendar conversions go through the C library, and the local ones depend on the process's
 * time zone.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/base/singleton.h"

namespace lune {
namespace {

using Duration = std::chrono::duration<double>;

constexpr int kTmBaseYear = 1900;

struct Clocks {
    float delta = 0;
    double elapsed = 0;
    std::int64_t frames = 0;
    // SinceStart counts from the moment this object is made.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::function<double()> real;
    std::function<double()> wall;
};

CivilTime BreakDown(std::int64_t moment, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t time = moment;
    std::tm tm{};
    // A moment that the library cannot convert gives the default, midnight on 1 January 1970.
    if (convert(&time, &tm) == nullptr) return {};
    return {tm.tm_year + kTmBaseYear, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t Compose(const CivilTime& time, std::time_t (*convert)(std::tm*)) {
    // Values are passed on unchecked, and the library carries them over: month 3, day 0 becomes
    // tm_mon 2, tm_mday 0, the last day of February.
    std::tm tm{};
    tm.tm_year = time.year - kTmBaseYear;
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    // Lets mktime work out whether summer time applies; 0 would read a summer moment as standard
    // time.
    tm.tm_isdst = -1;
    return convert(&tm);
}

}  // namespace

float Time::Delta() {
    return Immortal<Clocks>().delta;
}

double Time::Elapsed() {
    return Immortal<Clocks>().elapsed;
}

std::int64_t Time::FrameCount() {
    return Immortal<Clocks>().frames;
}

void Time::Advance(float seconds) {
    Clocks& clocks = Immortal<Clocks>();
    // Elapsed time adds the limited value: a stall of 0.25 seconds counts as 0.1, and a negative
    // step as 0, though the frame is still counted.
    clocks.delta = std::clamp(seconds, 0.0f, kMaxDelta);
    clocks.elapsed += static_cast<double>(clocks.delta);
    ++clocks.frames;
}

double RealClock::SinceStart() {
    const Clocks& clocks = Immortal<Clocks>();
    return clocks.real ? clocks.real() : Duration(std::chrono::steady_clock::now() - clocks.start).count();
}

void RealClock::Replace(std::function<double()> secondsSinceStart) {
    Immortal<Clocks>().real = std::move(secondsSinceStart);
}

double WallClock::Now() {
    const Clocks& clocks = Immortal<Clocks>();
    return clocks.wall ? clocks.wall() : Duration(std::chrono::system_clock::now().time_since_epoch()).count();
}

CivilTime WallClock::ToLocal(std::int64_t moment) {
    return BreakDown(moment, localtime_r);
}

CivilTime WallClock::ToUtc(std::int64_t moment) {
    return BreakDown(moment, gmtime_r);
}

std::int64_t WallClock::FromLocal(const CivilTime& time) {
    return Compose(time, std::mktime);
}

std::int64_t WallClock::FromUtc(const CivilTime& time) {
    return Compose(time, timegm);
}

void WallClock::Replace(std::function<double()> now) {
    Immortal<Clocks>().wall = std::move(now);
}

void WallClock::SetZone(const std::string& zone) {
    // This changes the environment of the whole process. The tzset call is needed because
    // localtime_r need not read TZ again by itself.
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

}  // namespace lune
