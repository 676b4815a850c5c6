// The past generations of the family line, as the player-data store holds them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/Genealogy.h"

class GenealogyInterface {
public:
    // Every genealogy record in store order (oldest generation first); none before the first.
    static std::optional<std::vector<std::shared_ptr<Server::Genealogy>>> Items();
};
