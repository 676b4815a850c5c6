// Game time as the frame driver keeps it. The frame driver is the only writer; everything else
// reads. The game sets the time scale only through TimeScaleService.h.
// - DeltaTime: this frame's scaled time in seconds (real frame time x TimeScale; 0 while the
//   time scale is 0).
// - UnscaledDeltaTime: this frame's real (or fixed, headless) time in seconds.
// - GameTime / UnscaledTime: the sums of the above since start.
// - FrameCount: frames begun since start; 0 before the first frame, 1 during the first.
#pragma once

#include <cstdint>

namespace platform {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // The period of the fixed physics step.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // During a fixed-step call, the step; otherwise DeltaTime.
    static bool InFixedStep();

    static void ResetForTests();

private:
    friend class FrameDriver;
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inStep);
};

}  // namespace platform
