/*
 * Keeps one process-wide override for the battle the director reads; Current looks it up on each
 * call, so a SetCurrent takes effect at the next one.
 */
#include "run/IDirectorBattleSource.h"

#include "run/BattleSystemDirectorSource.h"

namespace {

// Returns a reference so that SetCurrent can overwrite the pointer itself.
const IDirectorBattleSource*& Installed() {
    static const IDirectorBattleSource* installed = nullptr;
    return installed;
}

}  // namespace

const IDirectorBattleSource& IDirectorBattleSource::Current() {
    static const BattleSystemDirectorSource battleSystem;
    const IDirectorBattleSource* installed = Installed();
    return installed != nullptr ? *installed : battleSystem;
}

void IDirectorBattleSource::SetCurrent(const IDirectorBattleSource* source) {
    Installed() = source;
}
