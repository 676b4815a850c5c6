/*
 * Drives a Timer by hand with OnUpdate and checks when its callbacks run and when timers leave the
 * list. A parameterised test covers loop counts; the others cover overshoot, frame timers, ids,
 * pausing, and callbacks that add, remove or throw during a pass. Each test owns its timer, so ids
 * start from one again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/Timer.h"

namespace {

struct LoopCase {
    std::string name;
    int32_t loopCount;
    int ticks;
    int expectedFirings;
    bool stillLive;
};

// GoogleTest finds this by the argument's namespace and prints the case name in failures instead
// of the raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TimerLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TimerLoopTest, FiresAsManyTimesAsTheLoopCountSays) {
    const LoopCase& c = GetParam();
    Timer timer;
    int firings = 0;
    const uint32_t id = timer.Delay(1.0f, [&] { ++firings; }, c.loopCount);
    // Each pass lasts exactly one delay, so a timer can fire once per pass. With a count of 3 and
    // five passes it fires in the first three and is gone for the rest.
    for (int i = 0; i < c.ticks; ++i) timer.OnUpdate(1.0f);
    EXPECT_EQ(firings, c.expectedFirings);
    EXPECT_EQ(timer.Find(id) != nullptr, c.stillLive);
}

// Counts of 0 and -1 both mean endless. The largest int32_t is merely too big to run out in five
// passes. The last argument turns the case names into test names, which must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Counts, TimerLoopTest,
    ::testing::Values(LoopCase{"Once", 1, 5, 1, false}, LoopCase{"Three", 3, 5, 3, false},
                      LoopCase{"Zero", 0, 5, 5, true}, LoopCase{"MinusOne", -1, 5, 5, true},
                      LoopCase{"BuffForever", std::numeric_limits<int32_t>::max(), 5, 5, true}),
    [](const ::testing::TestParamInfo<LoopCase>& param) { return param.param.name; });

// After two frames 1.4 s have passed and the timer fires; the extra 0.4 s is lost. Carrying it
// over would give 1.1 s at tick 3 and fire there.
TEST(TimerTest, OvershootIsDroppedSoA1sTimerOn07sFramesFiresEverySecondTick) {
    Timer timer;
    std::vector<int> firedAt;
    int tick = 0;
    timer.DelayLoop(1.0f, [&] { firedAt.push_back(tick); });
    for (tick = 1; tick <= 6; ++tick) timer.OnUpdate(0.7f);
    EXPECT_EQ(firedAt, (std::vector<int>{2, 4, 6}));
}

TEST(TimerTest, FrameTimerCountsPassesNotSeconds) {
    Timer timer;
    std::vector<int> firedAt;
    int tick = 0;
    timer.DelayFrameLoop(2, [&] { firedAt.push_back(tick); });
    // Ten seconds per pass still count as one frame, so the timer with a delay of 2 fires on every
    // second pass.
    for (tick = 1; tick <= 6; ++tick) timer.OnUpdate(10.0f);
    EXPECT_EQ(firedAt, (std::vector<int>{2, 4, 6}));

    int next = 0;
    timer.NextFrame([&] { ++next; });
    // A pass of zero length counts as a frame too, and the second one shows that NextFrame fires
    // once.
    timer.OnUpdate(0.0f);
    timer.OnUpdate(0.0f);
    EXPECT_EQ(next, 1);
}

TEST(TimerTest, IdsCountUpFromOneAndUnknownIdsAreRefused) {
    Timer timer;
    EXPECT_EQ(timer.Delay(1.0f, [] {}), 1u);
    // Timed and frame timers draw from one id sequence.
    EXPECT_EQ(timer.DelayFrame(1, [] {}), 2u);
    EXPECT_TRUE(timer.Remove(1u));
    EXPECT_FALSE(timer.Remove(1u));
    EXPECT_FALSE(timer.Remove(0u));
    // A removed id is not handed out again.
    EXPECT_EQ(timer.Delay(1.0f, [] {}), 3u);
}

TEST(TimerTest, TimerRemovedDuringAPassDoesNotFireLaterInIt) {
    Timer timer;
    int laterFirings = 0;
    uint32_t later = 0;
    // The callback reads the id by reference, because the second timer does not exist yet. Both
    // are due in the same pass, and the earlier one runs first.
    timer.Delay(1.0f, [&] { timer.Remove(later); });
    later = timer.Delay(1.0f, [&] { ++laterFirings; });
    timer.OnUpdate(1.0f);
    EXPECT_EQ(laterFirings, 0);
    EXPECT_EQ(timer.Find(later), nullptr);
}

TEST(TimerTest, TimerAddedDuringAPassFirstCountsInTheNextOne) {
    Timer timer;
    int added = 0;
    // The new timer needs only 0.5 s, so it would fire at once if the running pass of 1 s counted
    // for it.
    timer.Delay(1.0f, [&] { timer.Delay(0.5f, [&] { ++added; }); });
    timer.OnUpdate(1.0f);
    EXPECT_EQ(added, 0);
    timer.OnUpdate(1.0f);
    EXPECT_EQ(added, 1);
}

TEST(TimerTest, LastFiringCanStillRemoveItselfAndTheTimerGoesAfterThePass) {
    Timer timer;
    bool removedInside = false;
    uint32_t id = 0;
    // Remove answers true, so a timer is still listed while its last callback runs.
    id = timer.Delay(1.0f, [&] { removedInside = timer.Remove(id); });
    timer.OnUpdate(1.0f);
    EXPECT_TRUE(removedInside);
    EXPECT_EQ(timer.Count(), 0u);
}

TEST(TimerTest, PausedTimersKeepWhatIsLeftAndUnknownIdsAreIgnored) {
    Timer timer;
    int firings = 0;
    const uint32_t id = timer.Delay(1.0f, [&] { ++firings; });
    timer.OnUpdate(0.5f);
    timer.PauseTimer(id);
    timer.PauseTimer(999u);
    // Half a second was left at the pause. These five seconds do not count, and the 0.5 s after
    // Unpause completes the delay.
    timer.OnUpdate(5.0f);
    EXPECT_EQ(firings, 0);
    timer.Unpause(id);
    timer.OnUpdate(0.5f);
    EXPECT_EQ(firings, 1);
}

struct Owner {
    int calls = 0;
    void Tick() { ++calls; }
};

TEST(TimerTest, RemoveByCallbackTakesTheFirstEqualTimer) {
    Timer timer;
    Owner owner;
    // Binding a member function to an object gives a callback that can be compared, so two timers
    // can share it and one can be found by it. The fresh lambda at the end equals neither.
    const auto callback = ITimer::Callback::Bind<&Owner::Tick>(&owner);
    const uint32_t first = timer.DelayLoop(1.0f, callback);
    const uint32_t second = timer.DelayLoop(1.0f, callback);
    EXPECT_TRUE(timer.Remove(callback));
    EXPECT_EQ(timer.Find(first), nullptr);
    EXPECT_NE(timer.Find(second), nullptr);
    EXPECT_FALSE(timer.Remove(ITimer::Callback([] {})));
}

TEST(TimerTest, ACallbackThatThrowsLeavesTheListUsable) {
    Timer timer;
    const uint32_t once = timer.Delay(1.0f, [] { throw std::runtime_error("boom"); });
    // The exception passes through OnUpdate to the caller, so the timer must tidy its list on the
    // way out.
    EXPECT_THROW(timer.OnUpdate(1.0f), std::runtime_error);
    // Its last firing came, so it is gone, and the next pass runs normally.
    EXPECT_EQ(timer.Find(once), nullptr);
    int firings = 0;
    timer.Delay(1.0f, [&] { ++firings; });
    timer.OnUpdate(1.0f);
    EXPECT_EQ(firings, 1);
}

}  // namespace
