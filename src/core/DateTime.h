// A clock time as the engine's runtime keeps it: 100-nanosecond ticks since 0001-01-01 00:00:00
// plus a kind (local, UTC or unspecified). Comparisons and differences look at the ticks only,
// never at the kind. Conversions between local time and UTC use the local time zone of Clock;
// an unspecified time converts as if it were local.
//
// Parse reads the one fixed culture's date texts: "yyyy-M-d" and "yyyy-M-d H:mm:ss", with "-" or
// "/" between the date's parts (one or two digits for month, day and hour; two for minutes and
// seconds). Any other text raises FormatError. The result's kind is unspecified.
//
// ToString writes a pattern of the tokens yyyy, MM, M, dd, d, HH, H, mm, m, ss, s; any other
// character is copied.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00:00, unspecified: the smallest clock time.
    constexpr DateTime() = default;
    // Ticks outside 0 to MaxTicks are clamped into that range.
    DateTime(int64_t ticks, DateTimeKind kind);

    static DateTime MinValue() { return DateTime(); }
    // A calendar date and time; raises std::out_of_range for a part outside its range.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime Parse(std::string_view text);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddSeconds(int64_t seconds) const;
    // A UTC time stays as it is; any other kind is taken as local time.
    DateTime ToUniversalTime() const;
    // A local time stays as it is; any other kind is taken as UTC.
    DateTime ToLocalTime() const;

    std::string ToString(std::string_view pattern) const;

    // Whole seconds from `from` to `to`, the fraction dropped toward zero.
    static int64_t SecondsBetween(const DateTime& from, const DateTime& to) {
        return (to._ticks - from._ticks) / TicksPerSecond;
    }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const {
        return _ticks <=> other._ticks;
    }

private:
    void Civil(int& year, int& month, int& day) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
