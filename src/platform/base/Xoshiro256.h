// xoshiro256**: a small, fast generator whose output is the same on every platform, so a seed
// gives the same game everywhere (std::mt19937 would, but the standard distributions over it
// do not).
#pragma once

#include <cstdint>

namespace platform {

class Xoshiro256 {
public:
    explicit Xoshiro256(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed) {
        // splitmix64 spreads any seed, 0 included, over the whole state.
        for (uint64_t& s : _s) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = z ^ (z >> 31);
        }
    }

    uint64_t Next() {
        uint64_t result = Rotl(_s[1] * 5, 7) * 9;
        uint64_t t = _s[1] << 17;
        _s[2] ^= _s[0];
        _s[3] ^= _s[1];
        _s[1] ^= _s[2];
        _s[0] ^= _s[3];
        _s[2] ^= t;
        _s[3] = Rotl(_s[3], 45);
        return result;
    }

    // Uniform in [0, bound), bound > 0, without modulo bias.
    uint64_t Below(uint64_t bound) {
        uint64_t threshold = (0 - bound) % bound;
        for (;;) {
            uint64_t r = Next();
            if (r >= threshold) return r % bound;
        }
    }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t _s[4];
};

}  // namespace platform
