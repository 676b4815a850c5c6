// What the scripted player counts and prints: one line per run, the totals over every run and
// the closing line. Each figure is what the player saw or did (a label it read, a tap that took
// effect), so the lines repeat exactly for the same seed, runs, step and starting save.
#pragma once

#include <cstdint>
#include <string>

struct AutoplayRun {
    int64_t seniority = 0;
    int64_t passed = 0;
    int64_t rankNum = 0;
    bool cleared = false;
    int64_t fights = 0;
    int64_t skills = 0;
    int64_t cards = 0;
    int64_t gold = 0;
    int64_t points = 0;
    int64_t genes = 0;
    int64_t records = 0;
    double seconds = 0.0;
};

struct AutoplayTotals {
    int64_t rewards = 0;
    int64_t shops = 0;
    int64_t purchases = 0;
    int64_t events = 0;
    int64_t rests = 0;
    int64_t relics = 0;
    int64_t compositions = 0;
    int64_t sales = 0;
    int64_t packages = 0;
    int64_t genePurchases = 0;
    int64_t rerolls = 0;
};

class AutoplayTally {
public:
    // "run <k> gen <seniority> levels <passed>/<RankNum> <cleared|died> fights <n> skills <uses>
    // cards <uses> gold <g> points <banked> genes <levels> records <records> time <s>".
    static std::string RunLine(int64_t index, const AutoplayRun& run);
    // "totals: rewards <n> shops <n> ... rerolls <n>".
    static std::string TotalsLine(const AutoplayTotals& totals);
    // "autoplay: <N> runs, seed <S>, game <s> s, wall <s> s, speed <x>x".
    static std::string ClosingLine(int64_t runs, uint64_t seed, double gameSeconds,
                                   double wallSeconds);
};
