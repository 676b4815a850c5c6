/*
 * Answers time and offset queries from one shared ClockState, where a fixed value, when set, takes
 * precedence over the system's. LocalNow goes through UtcNow and DateTime::ToLocalTime, which asks
 * this class for the offset, so both overrides reach it.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace {

struct ClockState {
    std::optional<DateTime> fixedUtcNow;
    std::optional<int64_t> fixedOffset;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int64_t SystemOffsetAt(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time that cannot be converted counts as having no offset.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

int64_t UnixSecondsOf(int64_t ticks) {
    return (ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

}  // namespace

DateTime Clock::UtcNow() {
    // Only the ticks of the fixed time are used; it is labelled UTC whatever kind it was given
    // with.
    if (State().fixedUtcNow) return DateTime(State().fixedUtcNow->Ticks(), DateTimeKind::Utc);
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    // One microsecond is ten 100-nanosecond ticks.
    return DateTime(DateTime::UnixEpochTicks + micros * 10, DateTimeKind::Utc);
}

DateTime Clock::LocalNow() { return UtcNow().ToLocalTime(); }

int64_t Clock::LocalOffsetAtUtc(int64_t utcTicks) {
    if (State().fixedOffset) return *State().fixedOffset;
    return SystemOffsetAt(UnixSecondsOf(utcTicks));
}

int64_t Clock::LocalOffsetAtLocal(int64_t localTicks) {
    if (State().fixedOffset) return *State().fixedOffset;
    // The offset at the instant this local time names; a first guess taken as if it were UTC is
    // right except within an offset of a daylight-saving change.
    int64_t guess = SystemOffsetAt(UnixSecondsOf(localTicks));
    // At UTC+8 the guess is 28800, so the lookup is repeated eight hours earlier, at the true
    // instant.
    return SystemOffsetAt(UnixSecondsOf(localTicks) - guess);
}

void Clock::SetUtcNow(std::optional<DateTime> utcNow) { State().fixedUtcNow = utcNow; }

void Clock::SetLocalOffset(std::optional<int64_t> offsetSeconds) {
    State().fixedOffset = offsetSeconds;
}

void Clock::ResetForTests() { State() = ClockState{}; }
