// The configuration system, the third system of the start-up (Global::Cfg): its RegisterEvents
// makes the configuration tables ready, so every system added after it may read them in its
// constructor. Until the tables arrive, the row lists are empty.
#pragma once

#include <vector>

#include "core/BaseSystem.h"

namespace QuarnConfig {
class Monster;
class Gene;
}  // namespace QuarnConfig

class ConfigSystem : public BaseSystem {
public:
    void RegisterEvents() override;

    // Every row of the monster table, in table order.
    const std::vector<const QuarnConfig::Monster*>& GetAllCfgMonster() const { return _monsters; }
    // Every row of the gene table, in table order.
    const std::vector<const QuarnConfig::Gene*>& GetCfgAllGene() const { return _genes; }

private:
    std::vector<const QuarnConfig::Monster*> _monsters;
    std::vector<const QuarnConfig::Gene*> _genes;
};
