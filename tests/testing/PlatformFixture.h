// Base fixture for tests of the platform: every process-wide store starts clean, and the frame
// driver is stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "platform/PlatformReset.h"
#include "platform/scene/FrameDriver.h"

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetPlatformForTests(); }
    void TearDown() override { platform::ResetPlatformForTests(); }

    static void StepFrames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) platform::FrameDriver::Step(dt);
    }
};
