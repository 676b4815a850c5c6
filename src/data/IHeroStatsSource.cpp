/*
 * Keeps the registered source in one static pointer shared by getter and setter, null until one is
 * set; it is not deleted on replacement.
 */
#include "data/IHeroStatsSource.h"

#include "platform/stats/StatSet.h"

namespace {

IHeroStatsSource*& TheSource() {
    static IHeroStatsSource* source = nullptr;
    return source;
}

}  // namespace

IHeroStatsSource* IHeroStatsSource::Current() {
    return TheSource();
}

void IHeroStatsSource::SetCurrent(IHeroStatsSource* source) {
    TheSource() = source;
}

std::vector<std::uint8_t> IHeroStatsSource::SaveHeroStats(platform::StatSet& stats) {
    return stats.Save();
}
