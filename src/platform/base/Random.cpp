/*
 * Keeps one generator and its last seed in a static made on first use. Each draw advances that
 * generator, so results depend on the order of calls. InitState hands the same seed to Guid; the
 * start-up seed goes there only through ResetForTests.
 */
#include "platform/base/Random.h"

#include <chrono>
#include <random>

#include "platform/base/Guid.h"
#include "platform/base/Xoshiro256.h"

namespace platform {
namespace {

uint64_t StartSeed() {
    std::random_device rd;
    uint64_t hi = rd();
    uint64_t lo = rd();
    return (hi << 32) ^ lo ^
           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

struct RandomState {
    uint64_t seed;
    Xoshiro256 gen;
    // The seed member is declared first, so it is ready when gen reads it.
    RandomState() : seed(StartSeed()), gen(seed) {}
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State().seed = seed;
    State().gen.Seed(seed);
    Guid::Seed(seed);
}

uint64_t Random::Seed() { return State().seed; }

void Random::ResetForTests() { InitState(State().seed); }

uint64_t Random::NextBits() { return State().gen.Next(); }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    if (maxExclusive < minInclusive) std::swap(minInclusive, maxExclusive);
    // Widened first, because the span from INT32_MIN to INT32_MAX, 4294967295, overflows int32_t.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(State().gen.Below(span)));
}

float Random::Value() {
    // 24 random bits over [0, 2^24], both ends reachable.
    uint64_t r = State().gen.Below((1ull << 24) + 1);
    return static_cast<float>(r) / static_cast<float>(1 << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    // Returned directly, since min + (max - min) can round to something other than max.
    if (t >= 1.0f) return maxInclusive;
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace platform
