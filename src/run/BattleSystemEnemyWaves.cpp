// The battle system's monster catalogue, the monster formulas and the random monster skill.
#include <cmath>
#include <string>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "config/ConfigSystem.h"
#include "config/GenerateMonster.h"
#include "config/Level.h"
#include "config/Monster.h"
#include "core/Global.h"
#include "data/BattleInterface.h"
#include "data/Common.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/GenerateEnemy.h"

namespace {

// Derives monster stats from the Level row of the hero's current rank and the multipliers of a
// GenerateMonster row, and may give one monster of the wave a skill. Rank is read afresh at each
// call, so the results follow the stored progress. The skill step works on the enemy cells under
// key 2 and needs their units to be built already.
std::int32_t CurrentRank() {
    return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Rank);
}

std::int32_t CurrentRankNum() {
    return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::RankNum);
}

// A missing row throws instead of returning null, so the formulas below can use the result
// unchecked.
const QuarnConfig::Level& CurrentLevelRow() {
    const std::int32_t rank = CurrentRank();
    const QuarnConfig::Level* row = Global::Cfg->GetLevelByLayer(rank);
    if (row == nullptr)
        throw EnemyWaveError("BattleSystem: no Level row for level " + std::to_string(rank));
    return *row;
}

}  // namespace

// at() throws for a race without an entry, so callers must pass one the catalogue holds.
const std::vector<const QuarnConfig::Monster*>& BattleSystem::GetEnemy(
    std::int32_t raceType) const {
    return _dicEnemy.at(raceType);
}

// Rounds down to a whole number: a base of 101 with a multiplier of 1.5 gives 151.
std::int32_t BattleSystem::GetEnemyHp(bool /*isElite*/, float dHp, float curData) {
    return static_cast<std::int32_t>(std::floor(curData * dHp));
}

std::int32_t BattleSystem::GetEnemyAttack(bool /*isElite*/, float dAttack, float curData) {
    return static_cast<std::int32_t>(std::floor(curData * dAttack));
}

std::int32_t BattleSystem::GetMonsterHp(const QuarnConfig::GenerateMonster& cfg, bool /*isMelee*/,
                                        RoleType /*roleType*/) const {
    return GetEnemyHp(false, cfg.HpMultiply(), static_cast<float>(CurrentLevelRow().Hp()));
}

std::int32_t BattleSystem::GetMonsterAttack(const QuarnConfig::GenerateMonster& cfg,
                                            bool /*isMelee*/, RoleType /*roleType*/) const {
    return GetEnemyAttack(false, cfg.AttackMultiply(),
                          static_cast<float>(CurrentLevelRow().Attack()));
}

// Stays a fraction, unlike health and attack, which are floored.
float BattleSystem::GetMonsterAttackSpeed(const QuarnConfig::GenerateMonster& cfg, bool /*isMelee*/,
                                          RoleType /*roleType*/) const {
    return CurrentLevelRow().AttackSpeed() * cfg.AttackSpeedMultiply();
}

std::int32_t BattleSystem::GetMonsterGold(std::int32_t /*gold*/, std::int32_t /*baseValue*/,
                                          RoleType /*roleType*/) const {
    return 0;
}

// The chance is 60 percent times (rank / rankNum) to the power 1.8, rounded up. Rank 50 of 100
// gives about 17.23 and so 18, and the last rank gives 60. Without the small subtraction, ceil
// could turn that 60 into 61. A rankNum of zero or less returns 0 before it can reach the
// division.
std::int32_t BattleSystem::MonsterSkillChance(std::int32_t rank, std::int32_t rankNum) {
    if (rankNum <= 0)
        return 0;
    const double chance = static_cast<double>(static_cast<float>(std::pow(rank, 1.8) * 0.6)) /
                          std::pow(rankNum, 1.8) * 100.0;
    // The float step leaves a few millionths above whole numbers (60 at the last level).
    return static_cast<std::int32_t>(std::ceil(chance - 1e-4));
}

void BattleSystem::RandomMonsterSkill() {
    if (!Common::IsRandomRangePer(MonsterSkillChance(CurrentRank(), CurrentRankNum())))
        return;
    auto it = DicCellData.find(2);
    if (it == DicCellData.end())
        return;
    std::vector<CellData*> candidates;
    CellData* chosen = nullptr;
    for (const std::shared_ptr<CellData>& cell : it->second) {
        if (cell == nullptr || !cell->EnemyInfo)
            continue;
        candidates.push_back(cell.get());
        // The first elite in cell order is taken; the random pick below serves only a wave without
        // one.
        if (chosen == nullptr && cell->EnemyInfo->RoleType == RoleType::Elite)
            chosen = cell.get();
    }
    if (candidates.empty())
        return;
    if (chosen == nullptr)
        chosen = candidates[static_cast<size_t>(
            platform::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    const QuarnConfig::Monster& row = Global::Cfg->GetCfgMonster(chosen->EnemyInfo->Id);
    // The choice is final: if this monster has no unit or no skill, no other candidate is tried.
    if (chosen->unit == nullptr || row.skillId() <= 0 || _battlefield == nullptr)
        return;
    platform::Log::Info("有技能的怪物信息--  id:" + row.id() +
                        "  位置:" + std::to_string(chosen->Index));
    _battlefield->AddSkill(chosen->unit, row.skillId(), 0,
                           BattleInterface::CalcMonsterSkillLevel());
    if (SkillData* skill = chosen->unit->SkillGroup()->GetByIndex(0))
        skill->ResetCd();
}
