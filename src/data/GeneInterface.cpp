#include "data/GeneInterface.h"

std::optional<std::vector<Server::Gene>> GeneInterface::Items() {
    return std::nullopt;
}
