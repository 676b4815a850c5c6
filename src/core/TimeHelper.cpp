/*
 * Second counts come from subtracting an epoch: START_TIME for readings of the local clock,
 * TimestampZero for readings already in UTC. The duration texts take such a count and cut it into
 * units by integer division, partly through SplitSeconds. Format4 and Format2 join the two halves
 * by subtracting CurrentTimestamp before formatting. No state is kept, so each call reads Clock
 * afresh.
 */
#include "core/TimeHelper.h"

#include <cmath>

#include "core/Clock.h"
#include "platform/base/Utf16.h"

namespace {

// The fields overlap: hours covers the whole count, days included. 90061 seconds give days 1,
// hours 25, minutes 1, seconds 1.
struct Split {
    int64_t days, hours, minutes, seconds;
};

// Hours are not limited to a day here; FormatDayTime takes the days out itself.
Split SplitSeconds(int64_t t) {
    int64_t h = t / 3600;
    int64_t m = (t - h * 3600) / 60;
    int64_t s = t - h * 3600 - m * 60;
    return {t / 86400, h, m, s};
}

std::string Str(int64_t v) { return std::to_string(v); }

}  // namespace

DateTime TimeHelper::START_TIME() { return DateTime::FromUnixSeconds(0).ToLocalTime(); }

DateTime TimeHelper::TimestampZero() { return DateTime::FromParts(1970, 1, 1); }

// Both operands are local times, so the zone offset cancels: at UTC+8, 08:01:00 on 1970-01-01
// gives 60. An earlier time gives a negative count, where ToUnixTimestamp would give 0.
int64_t TimeHelper::ToLong(const DateTime& time) {
    return DateTime::SecondsBetween(START_TIME(), time);
}

int64_t TimeHelper::Now() { return ToLong(Clock::LocalNow()); }

int64_t TimeHelper::UtcNow() { return DateTime::SecondsBetween(TimestampZero(), Clock::UtcNow()); }

int64_t TimeHelper::CurrentTimestamp() { return ToUnixTimestamp(Clock::LocalNow()); }

int64_t TimeHelper::ToUnixTimestamp(const DateTime& date) {
    int64_t seconds = DateTime::SecondsBetween(TimestampZero(), date.ToUniversalTime());
    return seconds > 0 ? seconds : 0;
}

// The inverse of ToLong, as both use the same epoch.
DateTime TimeHelper::ToDateTime(int64_t timeStamp) { return START_TIME().AddSeconds(timeStamp); }

DateTime TimeHelper::ToDateTime(std::string_view date) { return DateTime::Parse(date); }

int64_t TimeHelper::DisNow(int64_t time) {
    int64_t d = Now() - time;
    return d < 0 ? -d : d;
}

int64_t TimeHelper::DisNow(const DateTime& dt) { return DisNow(ToLong(dt)); }

int32_t TimeHelper::DaysBetweenDates(std::string_view date1, std::string_view date2) {
    int64_t ticks = DateTime::Parse(date1).Ticks() - DateTime::Parse(date2).Ticks();
    // The cut to whole days comes before the sign is dropped and counts spans of 24 hours, not
    // calendar dates: 36 hours apart gives 1 in either order, and 23:00 to 01:00 the next day
    // gives 0.
    int64_t days = ticks / DateTime::TicksPerDay;
    return static_cast<int32_t>(days < 0 ? -days : days);
}

bool TimeHelper::IsMiddleByCurrTime(std::string_view startTime, std::string_view endTime) {
    int64_t start = ToLong(DateTime::Parse(startTime));
    int64_t end = ToLong(DateTime::Parse(endTime));
    int64_t now = Now();
    return start < now && now < end;
}

std::string TimeHelper::SecondFill(std::string_view orgStr, int32_t len, std::string_view fillStr) {
    std::string out(orgStr);
    // An empty fill would never lengthen the text, and the loop below would not end.
    if (fillStr.empty()) return out;
    // A negative len counts as 0, since the cast would otherwise make it a huge target. The whole
    // fill goes in each time, so the result can exceed len: "7" with len 4 and fill "ab" becomes
    // "ab7", then "abab7".
    while (platform::Utf16::Length(out) < static_cast<size_t>(len < 0 ? 0 : len)) {
        out.insert(0, fillStr);
    }
    return out;
}

std::string TimeHelper::SecondFill(int32_t number, int32_t len, std::string_view fillStr) {
    return SecondFill(std::to_string(number), len, fillStr);
}

std::string TimeHelper::Time2String2(std::string_view timeStr) {
    DateTime t = DateTime::Parse(timeStr);
    return Str(t.Month()) + "\u6708" + Str(t.Day()) + "\u65e5" + Str(t.Hour()) + "\u70b9";
}

std::string TimeHelper::FormatTime(int64_t totalSeconds) {
    Split s = SplitSeconds(totalSeconds);
    return Str(s.hours) + ":" + Str(s.minutes) + ":" + Str(s.seconds);
}

std::string TimeHelper::FormatTime2(int64_t totalSeconds) {
    Split s = SplitSeconds(totalSeconds);
    return Str(s.hours) + "\u65f6:" + Str(s.minutes) + "\u5206:" + Str(s.seconds) + "\u79d2";
}

// 3725 seconds give 62:5.
std::string TimeHelper::FormatTwoTime(int64_t totalSeconds) {
    int64_t m = totalSeconds / 60;
    return Str(m) + ":" + Str(totalSeconds - m * 60);
}

std::string TimeHelper::FormatDayTime(int64_t totalSeconds) {
    Split s = SplitSeconds(totalSeconds);
    // The hours of the full days are taken off again, so 90061 seconds give 1:1:1:1 and not
    // 1:25:1:1.
    return Str(s.days) + ":" + Str(totalSeconds / 3600 - s.days * 24) + ":" + Str(s.minutes) +
           ":" + Str(s.seconds);
}

std::string TimeHelper::FormatDayTime2(int64_t t) {
    if (t >= 86400) return Str(t / 86400) + "\u5929";
    // Below a day this is 0 for a count from 0 up. For a negative count every later part is zero
    // or negative, so no branch matches and the text is empty.
    int64_t days = t / 86400;
    int64_t h = t / 3600 - days * 24;
    if (h > 0) return Str(h) + "\u65f6";
    int64_t r = t - h * 3600 - days * 86400;
    // The remainder is dropped, not rounded: 119 seconds still read as 1 minute.
    if (r >= 60) return Str(r / 60) + "\u5206\u949f";
    int64_t s = r - (r / 60) * 60;
    if (s > 0) return Str(s) + "\u79d2";
    return {};
}

std::string TimeHelper::FormatDayTime3(int64_t t) {
    if (t >= 86400) return Str(t / 86400) + "\u5929";
    int64_t h = t / 3600 - (t / 86400) * 24;
    if (h >= 1) return Str(h) + "\u5c0f\u65f6";
    return "1\u5c0f\u65f6";
}

std::string TimeHelper::FormatTime3(double sec, bool showHour, bool showSecs) {
    if (!(sec > 0)) sec = 0;  // NaN too
    // Beyond this the hours would not fit the parts' integers.
    if (sec > 7.0e12) sec = 7.0e12;
    // The limit above gives about 1.94e9 hours, which fits 32 bits. Each part is floored: 3725.9
    // gives 1, 2 and 5, shown as 01:02:05.
    auto hours = static_cast<int32_t>(std::floor(sec / 3600));
    auto minutes = static_cast<int32_t>(std::fmod(std::floor(sec / 60), 60));
    auto seconds = static_cast<int32_t>(std::floor(std::fmod(sec, 60)));
    std::string out;
    if (hours > 0 || showHour) out = SecondFill(hours, 2, "0") + ":";
    out += SecondFill(minutes, 2, "0");
    if (showSecs) out += ":" + SecondFill(seconds, 2, "0");
    return out;
}

// A timestamp already reached gives the empty text, because the difference is then 0 or less.
std::string TimeHelper::Format4(int64_t timestamp) {
    return FormatDayTime2(timestamp - CurrentTimestamp());
}

std::string TimeHelper::Format2(int64_t timestamp) {
    return FormatTime2(timestamp - CurrentTimestamp());
}
