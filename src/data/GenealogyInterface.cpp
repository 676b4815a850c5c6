#include "data/GenealogyInterface.h"

#include "data/DataMgr.h"

std::optional<std::vector<std::shared_ptr<Server::Genealogy>>> GenealogyInterface::Items() {
    return Server::DataMgr::GetAll<Server::Genealogy>();
}
