// Clock readings, conversions and duration texts, run at UTC+8 and at UTC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/FormatError.h"
#include "core/TimeHelper.h"
#include "testing/CoreFixture.h"

namespace {

// Pins the clock to one known instant and checks what the time helpers read, convert and print
// from it. The fixture sets the zone offset from the test parameter and then the current time, so
// the expected values can be worked out by hand in both zones. Where the zones differ, the
// expectation is written as a formula in the offset or chosen by it. Parsing, calendar parts and
// duration texts depend on neither the clock nor the zone, so they run once as plain tests.
constexpr int64_t kNow = 1'704'067'200 + 12'345;  // 2024-01-01 03:25:45 UTC

class TimeHelperTest : public CoreTest, public ::testing::WithParamInterface<int64_t> {
protected:
    // The base set-up goes first, so that the offset and the instant set here are what the test
    // starts with.
    void SetUp() override {
        CoreTest::SetUp();
        Clock::SetLocalOffset(Offset());
        Clock::SetUtcNow(DateTime::FromUnixSeconds(kNow));
    }
    // The offset is in seconds east of UTC: 28800 is eight hours.
    static int64_t Offset() { return GetParam(); }
    // Writes an instant as local wall-clock text, so the same bound can be handed to text-based
    // helpers in either zone.
    static std::string LocalText(int64_t unixSeconds) {
        return DateTime::FromUnixSeconds(unixSeconds).ToLocalTime().ToString("yyyy-M-d H:mm:ss");
    }
};

TEST_P(TimeHelperTest, StartTimeIsTheEpochInLocalTime) {
    // The epoch is midnight UTC, which a local clock eight hours ahead shows as 08:00.
    DateTime start = TimeHelper::START_TIME();
    EXPECT_EQ(start.Kind(), DateTimeKind::Local);
    EXPECT_EQ(start.ToString("yyyy-MM-dd HH:mm:ss"),
              Offset() == 28800 ? "1970-01-01 08:00:00" : "1970-01-01 00:00:00");
    // This one keeps midnight in both zones and carries no kind, so it is not interchangeable with
    // START_TIME.
    EXPECT_EQ(TimeHelper::TimestampZero().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(TimeHelper::TimestampZero().ToString("yyyy-M-d H:mm:ss"), "1970-1-1 0:00:00");
}

TEST_P(TimeHelperTest, ClockReadingsAllGiveTheUnixTime) {
    EXPECT_EQ(TimeHelper::Now(), kNow);
    EXPECT_EQ(TimeHelper::CurrentTimestamp(), kNow);
    EXPECT_EQ(TimeHelper::UtcNow(), kNow);  // whatever the zone
}

TEST_P(TimeHelperTest, ToUnixTimestampConvertsLocalAndKeepsUtc) {
    const int64_t newYear = 1'704'067'200;
    EXPECT_EQ(
        TimeHelper::ToUnixTimestamp(DateTime::FromParts(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc)),
        newYear);
    // Eight in the morning local time is the UTC new year at UTC+8 and eight hours later at UTC;
    // the formula gives newYear and newYear + 28800.
    EXPECT_EQ(
        TimeHelper::ToUnixTimestamp(DateTime::FromParts(2024, 1, 1, 8, 0, 0, DateTimeKind::Local)),
        newYear + 28800 - Offset());
    EXPECT_EQ(TimeHelper::ToUnixTimestamp(DateTime::FromParts(2024, 1, 1, 8, 0, 0)),
              newYear + 28800 - Offset());  // unspecified reads as local
    // Before 1970-01-01 00:00 UTC: 0.
    EXPECT_EQ(
        TimeHelper::ToUnixTimestamp(DateTime::FromParts(1970, 1, 1, 7, 0, 0, DateTimeKind::Local)),
        Offset() == 28800 ? 0 : 7 * 3600);
    EXPECT_EQ(
        TimeHelper::ToUnixTimestamp(DateTime::FromParts(1969, 12, 31, 23, 0, 0, DateTimeKind::Utc)),
        0);
    EXPECT_EQ(TimeHelper::ToUnixTimestamp(DateTime::MinValue()), 0);
}

TEST_P(TimeHelperTest, UnixTimesRoundTripThroughLocalClockTimes) {
    DateTime local = TimeHelper::ToDateTime(kNow);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The instant is 03:25:45 UTC, so the hour reads 11 at UTC+8 and 3 at UTC.
    EXPECT_EQ(local.Hour(), static_cast<int>(3 + Offset() / 3600));
    EXPECT_EQ(TimeHelper::ToLong(local), kNow);
    EXPECT_EQ(TimeHelper::ToUnixTimestamp(local), kNow);
    EXPECT_EQ(TimeHelper::ToDateTime(0), TimeHelper::START_TIME());
    // ToLong ignores the kind: the same wall time marked UTC still counts from START_TIME.
    EXPECT_EQ(TimeHelper::ToLong(DateTime(local.Ticks(), DateTimeKind::Utc)), kNow);
}

TEST_P(TimeHelperTest, DisNowIsNeverNegative) {
    // The result is a distance: 100 seconds ahead and 100 seconds ago give the same answer, so a
    // caller who needs the direction must compare the times itself.
    EXPECT_EQ(TimeHelper::DisNow(kNow + 100), 100);
    EXPECT_EQ(TimeHelper::DisNow(kNow - 100), 100);
    EXPECT_EQ(TimeHelper::DisNow(TimeHelper::ToDateTime(kNow - 5)), 5);
}

TEST_P(TimeHelperTest, DaysBetweenDatesDropsTheFractionAndTheSign) {
    // 47 hours are 1.96 days, cut down to 1.
    EXPECT_EQ(TimeHelper::DaysBetweenDates("2024-1-1 0:00:00", "2024-1-2 23:00:00"), 1);
    // With the later date first the difference is -1.96 days. It is cut towards zero before or
    // after the sign goes, since rounding down would give 2.
    EXPECT_EQ(TimeHelper::DaysBetweenDates("2024/1/2 23:00:00", "2024/1/1"), 1);
    EXPECT_EQ(TimeHelper::DaysBetweenDates("2024-2-28", "2024-3-1"), 2);  // a leap year
    EXPECT_EQ(TimeHelper::DaysBetweenDates("2023-2-28", "2023-3-1"), 1);
    EXPECT_THROW(TimeHelper::DaysBetweenDates("2024-1-1", "tomorrow"), FormatError);
}

TEST_P(TimeHelperTest, IsMiddleByCurrTimeExcludesBothBounds) {
    EXPECT_TRUE(TimeHelper::IsMiddleByCurrTime(LocalText(kNow - 1), LocalText(kNow + 1)));
    // The current second equals the lower bound here and the upper one on the next line, and
    // neither counts as inside.
    EXPECT_FALSE(TimeHelper::IsMiddleByCurrTime(LocalText(kNow), LocalText(kNow + 60)));
    EXPECT_FALSE(TimeHelper::IsMiddleByCurrTime(LocalText(kNow - 60), LocalText(kNow)));
    // Bounds in the wrong order are not swapped, so nothing lies between them.
    EXPECT_FALSE(TimeHelper::IsMiddleByCurrTime(LocalText(kNow + 1), LocalText(kNow - 1)));
}

TEST_P(TimeHelperTest, TimeLeftUntilAUnixTime) {
    // A moment that has passed, or is now, gives empty text and not a zero.
    EXPECT_EQ(TimeHelper::Format4(kNow - 10), "");
    EXPECT_EQ(TimeHelper::Format4(kNow), "");
    // 90000 seconds are 25 hours; the largest unit is shown and the spare hour dropped.
    EXPECT_EQ(TimeHelper::Format4(kNow + 90000), "1\u5929");
    // 3725 is 3600 + 2 * 60 + 5, hence 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(TimeHelper::Format2(kNow + 3725), "1\u65f6:2\u5206:5\u79d2");
}

TEST_P(TimeHelperTest, Time2String2WritesMonthDayHour) {
    // Month, day and hour are written without padding, and minutes and seconds are dropped without
    // rounding. A text with no time, as on the next line, reads as hour 0.
    EXPECT_EQ(TimeHelper::Time2String2("2024-3-5 7:08:09"), "3\u67085\u65e57\u70b9");
    EXPECT_EQ(TimeHelper::Time2String2("2024/12/25"), "12\u670825\u65e50\u70b9");
    EXPECT_THROW(TimeHelper::Time2String2("March 5"), FormatError);
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeHelperTest, ::testing::Values(28800, 0),
                         [](const ::testing::TestParamInfo<int64_t>& zone) {
                             // GoogleTest needs distinct suffixes within a suite. Whatever is not
                             // 0 is named Utc8 here, so a further zone needs a name of its own.
                             return zone.param == 0 ? std::string("Utc") : std::string("Utc8");
                         });

TEST(DateTimeParse, AcceptsTheFixedCulturesDateTexts) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Month, day and hour may have one digit or two, and the separator may be a dash or a slash.
    // The result has no kind, because the text doesn't say which zone it means.
    for (const Case& c : std::vector<Case>{{"2024-1-2", "2024-01-02 00:00:00"},
                                           {"2024/01/02", "2024-01-02 00:00:00"},
                                           {"2024-1-2 3:04:05", "2024-01-02 03:04:05"},
                                           {"2024/12/31 23:59:59", "2024-12-31 23:59:59"},
                                           {"2024-2-29", "2024-02-29 00:00:00"},
                                           {"0001-1-1", "0001-01-01 00:00:00"}}) {
        DateTime t = DateTime::Parse(c.text);
        EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), c.expected) << c.text;
        EXPECT_EQ(t.Kind(), DateTimeKind::Unspecified);
    }
    // The pattern is strict: a four-digit year, the same separator twice, two-digit minutes and
    // seconds, and nothing after them. Dates absent from the calendar fail in the same way, such
    // as 29 February 2023.
    for (const char* bad : {"", "2024", "24-1-2", "2024-1/2", "2024.1.2", "2024-13-1", "2024-0-1",
                            "2023-2-29", "2024-1-32", "2024-1-2 ", "2024-1-2 3:4:5",
                            "2024-1-2 24:00:00", "2024-1-2 3:04", "2024-1-2T03:04:05",
                            "2024-1-2 3:04:05 PM", "-2024-1-2"}) {
        EXPECT_THROW(DateTime::Parse(bad), FormatError) << bad;
    }
}

TEST(DateTimeParts, CalendarPartsRoundTrip) {
    // The day numbers count from 1970-01-01 and reach from 0001-01-01 to 9999-12-31, with 29
    // February 2000 (11016) among them. Negative days check that the split rounds down to the day
    // before and does not cut towards zero.
    for (int64_t day : {-719162, -1, 0, 1, 11016, 19723, 2932896}) {
        DateTime t = DateTime::FromUnixSeconds(day * 86400 + 3661);
        DateTime again = DateTime::FromParts(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                                             t.Second(), DateTimeKind::Utc);
        EXPECT_EQ(again, t) << day;
        // The added 3661 seconds are 1:01:01, which packs into 10101 on each of these days,
        // including those before 1970.
        EXPECT_EQ(t.Hour() * 10000 + t.Minute() * 100 + t.Second(), 10101);
    }
    EXPECT_EQ(DateTime::FromUnixSeconds(951782400).ToString("yyyyMMdd-HHmmss"), "20000229-000000");
    // Parts outside the calendar raise out_of_range, whereas the same mistake in text is a
    // FormatError.
    EXPECT_THROW(DateTime::FromParts(2024, 2, 30), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(0, 1, 1), std::out_of_range);
}

TEST(TimeHelperFormats, SplitsSecondsWithoutPadding) {
    EXPECT_EQ(TimeHelper::FormatTime(3725), "1:2:5");
    EXPECT_EQ(TimeHelper::FormatTime(90061), "25:1:1");  // hours not limited to a day
    // The sign goes to each part, as division that cuts towards zero gives it.
    EXPECT_EQ(TimeHelper::FormatTime(-3725), "-1:-2:-5");
    EXPECT_EQ(TimeHelper::FormatTime2(3725), "1\u65f6:2\u5206:5\u79d2");
    // There is no hour part here, so the hour goes into the minutes: 60 + 2 = 62.
    EXPECT_EQ(TimeHelper::FormatTwoTime(3725), "62:5");
    EXPECT_EQ(TimeHelper::FormatDayTime(90061), "1:1:1:1");
    EXPECT_EQ(TimeHelper::FormatDayTime(0), "0:0:0:0");
}

TEST(TimeHelperFormats, LargestUnitTexts) {
    struct Case {
        int64_t seconds;
        const char* dayTime2;
        const char* dayTime3;
    };
    // Both texts show one unit, rounded down. The first goes down to seconds and is empty from 0
    // on; the second stops at hours and shows at least one, so 59 seconds, 0 and -30 all read as
    // one hour.
    for (const Case& c : std::vector<Case>{{90000, "1\u5929", "1\u5929"},
                                           {86400, "1\u5929", "1\u5929"},
                                           {86399, "23\u65f6", "23\u5c0f\u65f6"},
                                           {7199, "1\u65f6", "1\u5c0f\u65f6"},
                                           {3600, "1\u65f6", "1\u5c0f\u65f6"},
                                           {3599, "59\u5206\u949f", "1\u5c0f\u65f6"},
                                           {60, "1\u5206\u949f", "1\u5c0f\u65f6"},
                                           {59, "59\u79d2", "1\u5c0f\u65f6"},
                                           {0, "", "1\u5c0f\u65f6"},
                                           {-30, "", "1\u5c0f\u65f6"}}) {
        EXPECT_EQ(TimeHelper::FormatDayTime2(c.seconds), c.dayTime2) << c.seconds;
        EXPECT_EQ(TimeHelper::FormatDayTime3(c.seconds), c.dayTime3) << c.seconds;
    }
}

TEST(TimeHelperFormats, PaddedClockTexts) {
    // The last flag decides whether seconds are shown; without them 3725 gives hours and minutes.
    EXPECT_EQ(TimeHelper::FormatTime3(3725, false, false), "01:02");
    // Zero hours are left out unless the first flag asks for them, as the next line does.
    EXPECT_EQ(TimeHelper::FormatTime3(125, false, true), "02:05");
    EXPECT_EQ(TimeHelper::FormatTime3(125, true, true), "00:02:05");
    // Two digits are a minimum width, so 100 hours print in full.
    EXPECT_EQ(TimeHelper::FormatTime3(360000, false, true), "100:00:00");
    // The fraction is cut, not rounded, or this would read 01:00. Negative time, on the next line,
    // counts as 0.
    EXPECT_EQ(TimeHelper::FormatTime3(59.9, false, true), "00:59");
    EXPECT_EQ(TimeHelper::FormatTime3(-5, false, true), "00:00");
}

TEST(TimeHelperFormats, SecondFillPadsToUtf16Length) {
    EXPECT_EQ(TimeHelper::SecondFill("7", 2, "0"), "07");
    EXPECT_EQ(TimeHelper::SecondFill("123", 2, "0"), "123");
    EXPECT_EQ(TimeHelper::SecondFill(7, 3, "ab"), "ab7");
    // The ideograph is one UTF-16 unit but three UTF-8 bytes; counting bytes would add no padding.
    EXPECT_EQ(TimeHelper::SecondFill("\u4e2d", 3, "0"), "00\u4e2d");
    // An empty filler can't lengthen the text, so repeating it until the length is reached would
    // not end.
    EXPECT_EQ(TimeHelper::SecondFill("7", 2, ""), "7");
}

}  // namespace
