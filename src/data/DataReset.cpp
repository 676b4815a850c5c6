#include "data/DataReset.h"

#include "data/DataMgr.h"
#include "data/IHeroStatsSource.h"
#include "data/ServerSaver.h"

void ResetDataForTests() {
    Server::DataMgr::ResetForTests();
    Server::ServerSaver::ResetForTests();
    IHeroStatsSource::SetCurrent(nullptr);
}
