// The device's clock and local time zone, in one place so tests can fix both.
//
// By default the clock is the system's real time and the zone is the system's local zone (its
// offset at each instant, so daylight saving is followed). Tests (and tools) may fix the current
// time and replace the zone by a fixed offset from UTC; ResetForTests returns to the system's.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "core/DateTime.h"

class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    // Seconds to add to a UTC time to get the local time at that instant.
    static int64_t LocalOffsetAtUtc(int64_t utcTicks);
    // The same for a local time (the offset in force at that local time).
    static int64_t LocalOffsetAtLocal(int64_t localTicks);

    // A fixed current time, or the real clock again with nullopt.
    static void SetUtcNow(std::optional<DateTime> utcNow);
    // A fixed offset from UTC in seconds (28800 for UTC+8), or the system's zone with nullopt.
    static void SetLocalOffset(std::optional<int64_t> offsetSeconds);

    static void ResetForTests();
};
