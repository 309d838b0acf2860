/*
 * Converts between UTC seconds, local days as yyyyMMdd numbers, and their texts. Local time comes
 * in only where a timestamp becomes a date or a text. Arithmetic on dates goes through midnight
 * UTC instead, where each day has 86,400 seconds, so a daylight-saving change cannot add or lose a
 * day. A date that cannot be converted becomes 0 on that path, and so counts as 19700101.
 */
#include <cmath>

#include "core/helper.h"
#include "core/tools.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"

namespace lune {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
constexpr std::string_view kNoDate = "00000000";

int DateValue(const CivilTime& time) {
    // The 9th of March 2024 becomes 20240000 + 300 + 9 = 20240309. Packed this way, dates compare
    // in calendar order, which QZVDateModel relies on.
    return time.year * 10000 + time.month * 100 + time.day;
}

int64_t MidnightUtcOf(int date) {
    return QZVHelper::convertDataStrToTime(std::to_string(date));
}

}  // namespace

int64_t QZVHelper::Time() {
    // Rounds to the nearest second, whereas convertDateToTimeStamp drops the fraction, so the two
    // can differ by one for the same instant.
    return std::llround(WallClock::Now());
}

int QZVHelper::getCurDateValue() {
    return DateOf(Time());
}

int QZVHelper::DateOf(int64_t time) {
    return DateValue(WallClock::ToLocal(time));
}

std::string QZVHelper::ConvertTimeToStr(int64_t time) {
    if (time <= 0) return "00000000000000";
    const CivilTime local = WallClock::ToLocal(time);
    // The hour formula turns 0 into 12, leaves 12 as it is and turns 13 into 1. There is no
    // morning or afternoon mark, so 01:00 and 13:00 give the same text.
    return fmt::format("{:08}{:02}{:02}{:02}", DateValue(local), (local.hour + 11) % 12 + 1, local.minute,
                       local.second);
}

std::string QZVHelper::ConvertTimeToDateStr(int64_t time) {
    return time == 0 ? std::string(kNoDate) : fmt::format("{:08}", DateOf(time));
}

int64_t QZVHelper::convertDataStrToTime(std::string_view dateStr) {
    // These cases return 0 without a log entry. The all-zero text is what ConvertTimeToDateStr
    // writes for the time 0, so that value survives the way there and back.
    if (dateStr.size() != kNoDate.size() || dateStr == kNoDate) return 0;

    // Eight characters that are no number end up as month 0 and day 0, which the comparison below
    // turns down.
    const int date = TryParseInt(dateStr).value_or(0);
    const CivilTime day{date / 10000, date / 100 % 100, date % 100};
    const int64_t midnight = WallClock::FromUtc(day);
    // A day that the calendar lacks is carried over into another.
    if (WallClock::ToUtc(midnight) == day) return midnight;
    QZVTools::LogError("convert data str to time failed, data str : {0} , exception : {1}", dateStr, "no such date");
    return 0;
}

int64_t QZVHelper::convertDateToTimeStamp(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time - dateTime1970).count();
}

QZVHelper::DateTime QZVHelper::convertDateToTimeStamp(int64_t timestamp) {
    return dateTime1970 + std::chrono::seconds(timestamp);
}

int QZVHelper::diffDate(int date1, int date2) {
    // From 20240229 to 20240301 is 1 day, although the numbers themselves differ by 72; hence the
    // detour through seconds.
    return date1 == date2 ? 0 : static_cast<int>((MidnightUtcOf(date1) - MidnightUtcOf(date2)) / kSecondsPerDay);
}

int QZVHelper::diffDateWithTimestamp(int64_t timestamp1, int64_t timestamp2) {
    return diffDate(DateOf(timestamp1), DateOf(timestamp2));
}

// Two days after 20240228 is 20240301, as 2024 has a 29th of February. The day count is widened to
// 64 bits before the multiplication because the seconds of 24,856 days no longer fit a 32-bit int.
int QZVHelper::getDate(int date, int diffDay) {
    // In UTC from end to end, so that the time zone cannot shift the day.
    return DateValue(WallClock::ToUtc(MidnightUtcOf(date) + int64_t{diffDay} * kSecondsPerDay));
}

// Hours are not wrapped at 24: 90,061 seconds give {25, 1, 1}.
std::array<int, 3> QZVHelper::GetHMS(int64_t second) {
    const int withinHour = static_cast<int>(second % kSecondsPerHour);
    return {static_cast<int>(second / kSecondsPerHour), withinHour / kSecondsPerMinute, withinHour % kSecondsPerMinute};
}

// Only the remainder of the last day goes to GetHMS, so 90,061 seconds give {1, 1, 1, 1}.
std::array<int, 4> QZVHelper::GetDHMS(int64_t second) {
    const auto [hours, minutes, seconds] = GetHMS(second % kSecondsPerDay);
    return {static_cast<int>(second / kSecondsPerDay), hours, minutes, seconds};
}

}  // namespace lune
