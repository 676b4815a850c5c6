// The battle system's camps: the hero's five cells and the monster camp of each wave.
#include <memory>

#include "battle/Battlefield.h"
#include "core/TimeHelper.h"
#include "data/BattleInterface.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/GenerateEnemy.h"

// Fills a camp with five fresh cells and then has units built for them. Both methods pass their
// cells through RefreshCellData, under key 1 for the player and 2 for the enemy, where isInit
// decides between appending and replacing. ResetUnits must follow the loop because it walks the
// stored cells, and RandomMonsterSkill must follow ResetUnits because it gives its skill to one of
// the new units.
void BattleSystem::RefreshPlayerInfo(bool isInit) {
    for (std::int32_t index = 0; index < 5; ++index) {
        auto cell = std::make_shared<CellData>();
        cell->Index = index;
        cell->Camp = CampType::Player;
        if (index == 2)
            cell->RoleInfo = ::RoleInfo{RoleType::Player};
        RefreshCellData(1, std::move(cell), index, isInit);
    }
    ResetUnits(CampType::Player);
    RefreshPlayerSkills();
}

void BattleSystem::RefreshEnemyInfo(bool isInit) {
    std::shared_ptr<GenerateEnemy> wave;
    const bool isBoss = BattleInterface::IsBossLevel();
    if (isBoss) {
        _curTime = static_cast<double>(TimeHelper::CurrentTimestamp());
        _enemyHurt = 0;
    } else {
        wave = std::make_shared<GenerateEnemy>(
            *this, BattleInterface::GetMonsterRace(),
            _battlefield != nullptr ? _battlefield->EliteWar() : nullptr, IsEliteRoom);
    }
    // Null on a boss level, because only the other levels generate a wave; the boss sits alone in
    // cell 2.
    CurrentGenMonster = wave;
    for (std::int32_t index = 0; index < 5; ++index) {
        auto cell = std::make_shared<CellData>();
        cell->Index = index;
        cell->Camp = CampType::Enemy;
        if (isBoss) {
            if (index == 2)
                cell->RoleInfo = ::RoleInfo{RoleType::Boss};
        } else {
            cell->EnemyInfo = wave->GetEnemyInfo[static_cast<size_t>(index)];
        }
        RefreshCellData(2, std::move(cell), index, isInit);
    }
    _roundWoundUp = false;
    ResetUnits(CampType::Enemy);
    RandomMonsterSkill();
}
