/*
 * Reads the owned genes from the save list on each call.
 */
#include "data/GeneInterface.h"

#include "data/ServerSaver.h"

std::optional<std::vector<Server::Gene>> GeneInterface::Items() {
    return Server::ServerSaver::GetInst().LoadList<Server::Gene>("Gene");
}
