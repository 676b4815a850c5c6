/*
 * Keeps a time as one tick count and derives the calendar parts from it on demand. Dates go
 * through a day number relative to 1970: DaysFromCivil builds it for FromParts, and CivilFromDays
 * takes it apart for Civil, which serves Year, Month, Day and ToString. Results of arithmetic pass
 * through the clamping constructor. Local and UTC conversions take their offset from Clock, which
 * itself uses DateTime.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <stdexcept>

#include "core/Clock.h"
#include "core/FormatError.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-day algorithms).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to get the floor.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days; 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01, so that date gives 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil; the two must keep the same epoch shift and March-based year.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days accumulated so far, so that dividing by 365 does not
    // run into the next year too early.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous year, so one is added back for them.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The month must already be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rounds toward negative infinity: one tick before 1970 is day -1, where plain division would give
// day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads minDigits to maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits,
                int& out) {
    size_t start = pos;
    out = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        out = out * 10 + (text[pos] - '0');
        ++pos;
    }
    // On failure pos stays after the digits read, so a caller cannot retry from the same place
    // without saving it.
    return pos - start >= minDigits;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

void AppendPadded(std::string& out, int value, size_t width) {
    std::string digits = std::to_string(value);
    // The width is a minimum: 12 at width 1 is still written as "12".
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), _kind(kind) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    // The order matters: the month is checked before DaysInMonth uses it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw std::out_of_range("DateTime: a part is outside its range");
    }
    int64_t seconds = DaysFromCivil(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond, kind);
}

DateTime DateTime::Parse(std::string_view text) {
    // Declared to return a DateTime, though it only throws, so that each failure can be written as
    // a return.
    auto fail = [&]() -> DateTime {
        throw FormatError("String '" + std::string(text) +
                          "' was not recognized as a valid DateTime.");
    };
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 4, 4, year)) return fail();
    if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return fail();
    // The second separator must equal the first, so "2024-5/1" is refused.
    const char separator = text[pos++];
    if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, separator) ||
        !ReadNumber(text, pos, 1, 2, day)) {
        return fail();
    }
    // A date alone keeps the zeros set above and means midnight; once anything follows it, the
    // full time is required.
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ') || !ReadNumber(text, pos, 1, 2, hour) ||
            !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute) ||
            !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, second) ||
            pos != text.size()) {
            return fail();
        }
    }
    // Digits can be well formed and still name no date, such as 2023-2-29; callers then get
    // FormatError like for any other bad text.
    try {
        return FromParts(year, month, day, hour, minute, second, DateTimeKind::Unspecified);
    } catch (const std::out_of_range&) {
        return fail();
    }
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // Ticks count from year 1 and the day algorithm from 1970, so the difference is negative for
    // earlier dates.
    CivilFromDays(FloorDiv(_ticks - UnixEpochTicks, TicksPerDay), year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

// Ticks start at a midnight and are never negative, so the time of day follows from plain division
// and remainder.
int DateTime::Hour() const { return static_cast<int>(_ticks / (TicksPerSecond * 3600) % 24); }
int DateTime::Minute() const { return static_cast<int>(_ticks / (TicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // The kind is kept, and a result outside the supported range stops at its nearest end.
    return DateTime(_ticks + seconds * TicksPerSecond, _kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(_ticks - Clock::LocalOffsetAtLocal(_ticks) * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks + Clock::LocalOffsetAtUtc(_ticks) * TicksPerSecond, DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const {
    int y, mo, d;
    Civil(y, mo, d);
    std::string out;
    size_t i = 0;
    // Counts how many times c repeats from position i; the loop below handles one such run at a
    // time.
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        return n;
    };
    while (i < pattern.size()) {
        char c = pattern[i];
        size_t n = run(c);
        if (c == 'y' && n == 4) {
            AppendPadded(out, y, 4);
        } else if ((c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's') && n <= 2) {
            int value = c == 'M' ? mo : c == 'd' ? d : c == 'H' ? Hour() : c == 'm' ? Minute()
                                                                                   : Second();
            // The run length is the width: on 5 March "M/dd" gives "3/05".
            AppendPadded(out, value, n);
        } else {
            // Runs of an unsupported length, such as "yy" or "MMM", are copied as they stand.
            out.append(pattern.substr(i, n));
        }
        i += n;
    }
    return out;
}
