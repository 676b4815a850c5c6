#include "data/IHeroStatsSource.h"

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
