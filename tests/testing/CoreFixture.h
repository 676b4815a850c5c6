// Base fixture for tests of core/ and above: the platform's and core's process-wide stores start
// clean, the first scene's clock is in place, and frames are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "core/CoreReset.h"
#include "core/CoreTypes.h"
#include "core/Observable.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        RegisterCoreTypes();
        platform::GameObject::Create("Observable")->AddComponent<Observable>();
    }
    void TearDown() override { ResetCoreForTests(); }

    static void StepFrames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) platform::FrameDriver::Step(dt);
    }
};
