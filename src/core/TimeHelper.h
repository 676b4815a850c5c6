// Clock readings, conversions between clock times and second counts, and duration texts.
//
// Second counts are 64-bit; divisions round toward zero, so negative counts give parts that are
// zero or negative. The local time zone and the current time come from Clock (tests fix both).
// Text forms are parsed by DateTime::Parse and raise FormatError for any other text.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/DateTime.h"

class TimeHelper {
public:
    // The Unix epoch in the local time zone (1970-01-01 08:00:00 at UTC+8), kind local.
    static DateTime START_TIME();
    // 1970-01-01 00:00:00, kind unspecified.
    static DateTime TimestampZero();

    // Whole seconds from START_TIME to time; the kinds are ignored.
    static int64_t ToLong(const DateTime& time);
    // ToLong of the local clock: the Unix time in seconds.
    static int64_t Now();
    // The Unix time in whole seconds.
    static int64_t UtcNow();
    // ToUnixTimestamp of the local clock.
    static int64_t CurrentTimestamp();
    // Whole seconds from TimestampZero to date converted to UTC (a UTC date unchanged, any
    // other kind taken as local); 0 when that count is 0 or negative.
    static int64_t ToUnixTimestamp(const DateTime& date);
    // The local clock time of a Unix time.
    static DateTime ToDateTime(int64_t timeStamp);
    static DateTime ToDateTime(std::string_view date);
    // |Now - time|.
    static int64_t DisNow(int64_t time);
    static int64_t DisNow(const DateTime& dt);
    // Whole days between two date texts, without sign.
    static int32_t DaysBetweenDates(std::string_view date1, std::string_view date2);
    // True when ToLong(start) < Now < ToLong(end), both bounds excluded.
    static bool IsMiddleByCurrTime(std::string_view startTime, std::string_view endTime);

    // fillStr put in front again and again while the text is shorter than len UTF-16 units; an
    // empty fillStr leaves the text as it is.
    static std::string SecondFill(std::string_view orgStr, int32_t len, std::string_view fillStr);
    static std::string SecondFill(int32_t number, int32_t len, std::string_view fillStr);

    // "{month}月{day}日{hour}点", no zero padding.
    static std::string Time2String2(std::string_view timeStr);

    // h:m:s, no padding, hours not limited to 24.
    static std::string FormatTime(int64_t totalSeconds);
    // h时:m分:s秒.
    static std::string FormatTime2(int64_t totalSeconds);
    // m:s, minutes not limited to 60.
    static std::string FormatTwoTime(int64_t totalSeconds);
    // d:h:m:s.
    static std::string FormatDayTime(int64_t totalSeconds);
    // The largest whole unit only: N天, N时, N分钟, N秒, or the empty text for 0 or less.
    static std::string FormatDayTime2(int64_t totalSeconds);
    // N天 from a day up, else N小时, and 1小时 under one hour.
    static std::string FormatDayTime3(int64_t totalSeconds);
    // Zero-padded mm[:ss], or hh:mm[:ss] when there are hours or showHour.
    static std::string FormatTime3(double sec, bool showHour, bool showSecs);
    // FormatDayTime2 of the time left until a Unix time.
    static std::string Format4(int64_t timestamp);
    // FormatTime2 of the time left until a Unix time.
    static std::string Format2(int64_t timestamp);
};
