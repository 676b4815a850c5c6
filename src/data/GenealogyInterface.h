// The past generations of the family line, as the player-data store holds them (Genealogy
// records under their Id, 1 for the first generation, then 2, 3, ...).
//
// AddGenealogy(role, isClearance, rank, addCount) appends the next generation with a copy of
// the role as it is at that moment, so later changes to the hero never reach the record, and a
// CoupleAttributesId drawn uniformly from 1 to addCount, both included (0 when addCount is
// below 1). The settlement passes the number of family-line bonus rows as addCount.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/Genealogy.h"
#include "data/Role.h"

class GenealogyInterface {
public:
    // Every genealogy record in store order (oldest generation first); none before the first.
    static std::optional<std::vector<std::shared_ptr<Server::Genealogy>>> Items();
    static void AddGenealogy(const Server::Role& role, bool isClearance, std::int32_t rank,
                             std::int32_t addCount);

private:
    static bool IsItemNull();
};
