/*
 * Empties the player-data store, resets ServerSaver, and detaches the stats source and the save
 * observer.
 */
#include "data/DataReset.h"

#include "data/DataMgr.h"
#include "data/EasySaveSystem.h"
#include "data/IHeroStatsSource.h"
#include "data/ServerSaver.h"

void ResetDataForTests() {
    Server::DataMgr::ResetForTests();
    Server::ServerSaver::ResetForTests();
    IHeroStatsSource::SetCurrent(nullptr);
    GameSystem::EasySaveSystem::SetObserver(nullptr);
}
