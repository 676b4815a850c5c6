// The one random source of the game, with the engine's range rules:
// - Range(int min, int max) draws from [min, max): the maximum is excluded; max == min gives min,
//   and max < min draws from [max, min) instead.
// - Range(float min, float max) and Value() include both ends.
// Everything draws from one seeded stream on the main thread; InitState (the --seed option,
// tests) makes every draw repeatable.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();

    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    static float Value();
    // 64 raw random bits.
    static uint64_t NextBits();

    // Re-seeds with the seed last given to InitState (or the start-up seed).
    static void ResetForTests();
};

}  // namespace platform
