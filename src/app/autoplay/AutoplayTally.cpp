/*
 * Turns the figures of a run, the totals and the closing summary into single lines of text. Each
 * public function fills a fixed printf pattern through Format, with integers widened by L first.
 * No state is kept, so a line depends on its arguments alone.
 */
#include "app/autoplay/AutoplayTally.h"

#include <cstdio>

namespace {

// The values must match the conversions in number, order and type. A result over 511 characters is
// cut by snprintf, which still ends it with a null.
std::string Format(const char* format, auto... values) {
    char line[512];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// int64_t is plain long on some platforms, while %lld needs long long.
long long L(int64_t v) { return static_cast<long long>(v); }

}  // namespace

std::string AutoplayTally::RunLine(int64_t index, const AutoplayRun& run) {
    return Format("run %lld gen %lld levels %lld/%lld %s fights %lld skills %lld cards %lld gold "
                  "%lld points %lld genes %lld records %lld time %.1f",
                  L(index), L(run.seniority), L(run.passed), L(run.rankNum),
                  run.cleared ? "cleared" : "died", L(run.fights), L(run.skills), L(run.cards),
                  L(run.gold), L(run.points), L(run.genes), L(run.records), run.seconds);
}

std::string AutoplayTally::TotalsLine(const AutoplayTotals& t) {
    return Format("totals: rewards %lld shops %lld purchases %lld events %lld rests %lld relics "
                  "%lld compositions %lld sales %lld packages %lld gene purchases %lld re-rolls "
                  "%lld",
                  L(t.rewards), L(t.shops), L(t.purchases), L(t.events), L(t.rests), L(t.relics),
                  L(t.compositions), L(t.sales), L(t.packages), L(t.genePurchases), L(t.rerolls));
}

std::string AutoplayTally::ClosingLine(int64_t runs, uint64_t seed, double gameSeconds,
                                       double wallSeconds) {
    // The guard avoids dividing by zero when no wall time was measured. 600 game seconds in 8 wall
    // seconds print as 75x.
    const double speed = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    return Format("autoplay: %lld runs, seed %llu, game %.1f s, wall %.1f s, speed %.0fx", L(runs),
                  static_cast<unsigned long long>(seed), gameSeconds, wallSeconds, speed);
}
