// The time-scale service: the chosen speed, a hold over it, and the reset.
#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "platform/scene/TimeScaleService.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class TimeScaleServiceTest : public PlatformTest {};

TEST_F(TimeScaleServiceTest, AHoldOverridesTheSpeedUntilReleased) {
    TimeScaleService::SetSpeed(2.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    TimeScaleService::Hold(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    // One frame of a full second, scaled by 0.1, leaves 0.1 seconds of game time.
    StepFrames(1, 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f) << "game time runs at the hold";
    TimeScaleService::Release();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f) << "the release gives back the chosen speed";
}

TEST_F(TimeScaleServiceTest, ASpeedChosenDuringAHoldWaitsForTheRelease) {
    TimeScaleService::Hold(0.1f);
    // The speed is stored under the hold and does not show until the release.
    TimeScaleService::SetSpeed(2.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    TimeScaleService::Hold(0.5f);  // replaces the factor, does not nest
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    // One release ends the hold even though Hold was called twice, so callers cannot count on
    // matching pairs.
    TimeScaleService::Release();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    EXPECT_FALSE(TimeScaleService::IsHeld());
}

TEST_F(TimeScaleServiceTest, AResetWhileHeldGivesNormalSpeed) {
    TimeScaleService::SetSpeed(2.0f);
    TimeScaleService::Hold(0.1f);
    // Drops both the hold and the chosen speed.
    TimeScaleService::ResetToNormal();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(TimeScaleService::IsHeld());
    // A release with nothing held changes nothing; were the old speed still stored, 2 would come
    // back here.
    TimeScaleService::Release();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TimeScaleServiceTest, BadValuesAreIgnored) {
    TimeScaleService::SetSpeed(2.0f);
    // A negative speed leaves the earlier one in place.
    TimeScaleService::SetSpeed(-1.0f);
    // NaN must not even start a hold, or the scale would be stuck until a release.
    TimeScaleService::Hold(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    EXPECT_FALSE(TimeScaleService::IsHeld());
}

}  // namespace
