// The gene screens' reading of a saved gene.
//
// - State: no saved gene is Unlock; a level below 5 is Upgrade; a level of 5 or more, or an
//   advanced level above 2 at any level, is Max. Nothing yields Advanced.
// - Price: the row's price plus the saved level times its ladder (level 0 before unlocking), so
//   unlocking costs the price and the step from level L costs price + L x ladder.
// - Saved: the gene of that id in the save file's list "Gene", or none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/Gene.h"
#include "screens/meta/GeneBuyState.h"

namespace QuarnConfig {
class Gene;
}  // namespace QuarnConfig

namespace GeneRules {

constexpr std::int32_t kMaxLevel = 5;
constexpr std::int32_t kMaxAdvancedLevel = 2;

std::optional<Server::Gene> Saved(const std::string& id);
GeneBuyState State(const std::optional<Server::Gene>& gene);
std::int32_t Price(const QuarnConfig::Gene& row, const std::optional<Server::Gene>& gene);

}  // namespace GeneRules
