// One enemy wave, built at once by its constructor. A normal wave draws a type-0 template by
// weight, takes the run director's elite power-up (none without a decision), and fills the
// template's melee then ranged places with monsters of the run's races, each race drawn per
// monster; an elite fight's wave takes its monsters (at most five) and its template from the fight
// and gets no power-up. The monsters are laid out melee first (EnemySort).
//
// Data faults stop the construction with EnemyWaveError: no type-0 template, a race without
// monsters, a level without its row, an elite fight naming rows that do not exist, or no race at
// all. A race without a monster of the wanted size and kind warns and takes its first monster.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "run/EnemyInfo.h"

class BattleSystem;
class IEliteWar;

namespace QuarnConfig {
class GenerateMonster;
class Monster;
}  // namespace QuarnConfig

class EnemyWaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GenerateEnemy {
public:
    static constexpr size_t kSlotCount = 5;
    using Wave = std::array<std::optional<EnemyInfo>, kSlotCount>;

    GenerateEnemy(const BattleSystem& system, const std::vector<std::int32_t>& enemyRace,
                  IEliteWar* eliteWar, bool isEliteRoom);

    // One record per cell; none for an unfilled one.
    Wave GetEnemyInfo;
    // The template of a normal wave; none for an elite fight's.
    const QuarnConfig::GenerateMonster* CurrentGenMonster = nullptr;

    // Candidates of that size, scanned cyclically from a random start for the first of that melee
    // value; the list's first monster (with a warning) when none is.
    static const QuarnConfig::Monster* GetRandomMonster(
        const std::vector<const QuarnConfig::Monster*>& list, std::int32_t target,
        std::int32_t targerNumber);
    // Melee monsters from cell 0, ranged ones from GetRemotelyIndex, each in slot order.
    static Wave EnemySort(const std::vector<EnemyInfo>& slots);
    // The first ranged cell: 2, or 3 with more than two melee monsters.
    static std::int32_t GetRemotelyIndex(std::int32_t meleeCount);

private:
    void BuildNormalWave(const BattleSystem& system, const std::vector<std::int32_t>& enemyRace);
    void BuildEliteWave(const BattleSystem& system, const IEliteWar& eliteWar);
};
