// The battle engine's game time: the frame loop's scaled game time plus one second, in seconds.
// Cooldowns, buff creation and expiry and every other "now" of the engine read this clock.
//
// The second ahead keeps the clock above 0 from the first frame on, so a last-use time of 0 keeps
// meaning "ready" even for a skill used on the very first frame. The clock runs while the
// battlefield is paused or between rounds (the battle timers do not), and twice as fast at game
// speed 2.
#pragma once

class BattleClock {
public:
    static constexpr float kOffset = 1.0f;

    static float Now();
};
