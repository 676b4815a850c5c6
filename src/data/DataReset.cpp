#include "data/DataReset.h"

#include "data/DataMgr.h"

void ResetDataForTests() {
    Server::DataMgr::ResetForTests();
}
