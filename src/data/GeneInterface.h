// The genes the player owns, kept in the save file's keyed list "Gene" in the order of first
// purchase.
#pragma once

#include <optional>
#include <vector>

#include "data/Gene.h"

class GeneInterface {
public:
    // Every saved gene in order of first purchase; none when no gene was ever saved.
    static std::optional<std::vector<Server::Gene>> Items();
};
