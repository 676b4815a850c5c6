// The genes the player owns, kept in the save file's keyed list "Gene" (SaverKey) in the order
// of first purchase, each record under "Gene" followed by its id. Every change is written back
// at once, so it reaches the save file's cache at once and the disk at the next store.
//
// - AddItem(id) writes a fresh gene (level 1, advanced level 0, advert counter 0), replacing an
//   earlier one of that id; an empty id stores nothing.
// - GeneUpgrade, GeneAdvanced (which also resets the advert counter) and GeneAdvancedAd change
//   a saved gene; for a gene that is not saved they change nothing and log a warning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Gene.h"

class GeneInterface {
public:
    static constexpr std::string_view SaverKey = "Gene";

    // Every saved gene in order of first purchase; none when no gene was ever saved.
    static std::optional<std::vector<Server::Gene>> Items();
    static void AddItem(const std::string& id);
    static void GeneUpgrade(const std::string& id, std::int32_t level);
    static void GeneAdvanced(const std::string& id, std::int32_t level);
    static void GeneAdvancedAd(const std::string& id, std::int32_t adNum);

private:
    // The saved gene, or none after a warning naming the operation.
    static std::optional<Server::Gene> Load(const std::string& id, std::string_view operation);
    static void Store(const Server::Gene& gene);
};
