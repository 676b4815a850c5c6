/*
 * Builds the monsters of one wave and places them in the five cells. The constructor takes the
 * elite path when an elite fight is given and the normal path otherwise; each collects a list of
 * monsters and hands it to EnemySort, which gives melee and ranged ones their cells. Missing
 * templates or races end in an EnemyWaveError instead of a partial wave. CurrentGenMonster is set
 * on the normal path only.
 */
#include "run/GenerateEnemy.h"

#include <cmath>

#include "battle/IEliteWar.h"
#include "config/ConfigSystem.h"
#include "config/GenerateMonster.h"
#include "config/LootItem.h"
#include "config/Monster.h"
#include "config/MonsterEliteUp.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "run/BattleSystem.h"
#include "run/RandomItemHelper.h"
#include "run/RunDirectorView.h"

// An elite fight names its own monsters, so enemyRace is not used for it.
GenerateEnemy::GenerateEnemy(const BattleSystem& system, const std::vector<std::int32_t>& enemyRace,
                             IEliteWar* eliteWar, bool /*isEliteRoom*/) {
    if (eliteWar != nullptr)
        BuildEliteWave(system, *eliteWar);
    else
        BuildNormalWave(system, enemyRace);
}

void GenerateEnemy::BuildNormalWave(const BattleSystem& system,
                                    const std::vector<std::int32_t>& enemyRace) {
    const std::vector<const QuarnConfig::GenerateMonster*> templates =
        Global::Cfg->GetGenerateMonsterByType(0);
    std::vector<QuarnConfig::LootItem> items;
    items.reserve(templates.size());
    // Each template enters the draw as its weight and id only, which is why the drawn one is
    // looked up again by id below.
    for (const QuarnConfig::GenerateMonster* row : templates)
        items.emplace_back(row->weight(), row->id());
    const auto drawn = RandomItemHelper::GetRandomItem(items, 1);
    if (!drawn || drawn->empty())
        throw EnemyWaveError("GenerateEnemy: no wave template of type 0 to draw");
    CurrentGenMonster = Global::Cfg->GetGenerateMonsterById(drawn->front().id());
    if (CurrentGenMonster == nullptr)
        throw EnemyWaveError("GenerateEnemy: no wave template " + drawn->front().id());
    if (enemyRace.empty())
        throw EnemyWaveError("GenerateEnemy: the run has no monster race");

    // Without an elite-up row the factors are 1 and the computed values stand.
    const QuarnConfig::MonsterEliteUp* up = RunDirectorView::GetEliteUp();
    const float hpUp = up != nullptr ? up->HpMultiply() : 1.0f;
    const float attackUp = up != nullptr ? up->AttackMultiply() : 1.0f;
    const float speedUp = up != nullptr ? up->AttackSpeedMultiply() : 1.0f;

    const QuarnConfig::GenerateMonster& wave = *CurrentGenMonster;
    const std::int32_t meleeNumber = wave.meleeNumber();
    const std::int32_t filled = meleeNumber + wave.remotelyNumber();
    std::vector<EnemyInfo> slots;
    // Stops at five even when the template asks for more: 3 melee and 4 ranged make 7, of which 3
    // melee and 2 ranged are built.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlotCount) && i < filled; ++i) {
        const bool isMelee = i < meleeNumber;
        // Drawn anew for each slot, so one wave can mix races.
        const std::int32_t race = enemyRace[static_cast<size_t>(
            platform::Random::Range(0, static_cast<std::int32_t>(enemyRace.size())))];
        // Kind 0 is melee and 1 ranged. The last argument is the template's number of that kind,
        // to be matched with the row's size: a template with 2 ranged looks for ranged rows of
        // size 2.
        const QuarnConfig::Monster* row = GetRandomMonster(
            system.GetEnemy(race), isMelee ? 0 : 1, isMelee ? meleeNumber : wave.remotelyNumber());
        platform::Log::Info("PowerUp:1");
        EnemyInfo info;
        info.Id = row->id();
        info.Name = row->name();
        info.RaceType = static_cast<EnemyRaceType>(row->raceType());
        info.RoleType = RoleType::Monster;
        info.IsMelee = isMelee;
        // The fraction is dropped after multiplying: 105 at a factor of 1.5 is 157.5 and becomes
        // 157.
        info.Hp = static_cast<std::int32_t>(
            hpUp * static_cast<float>(system.GetMonsterHp(wave, isMelee, RoleType::Monster)));
        info.Attack =
            static_cast<std::int32_t>(attackUp * static_cast<float>(system.GetMonsterAttack(
                                                     wave, isMelee, RoleType::Monster)));
        info.AttackSpeed = speedUp * system.GetMonsterAttackSpeed(wave, isMelee, RoleType::Monster);
        info.price = 0;
        // Copied after the factor is applied, so the monster starts at full health.
        info.HpMax = info.Hp;
        slots.push_back(std::move(info));
    }
    GetEnemyInfo = EnemySort(slots);
}

void GenerateEnemy::BuildEliteWave(const BattleSystem& system, const IEliteWar& eliteWar) {
    const std::string templateId = std::to_string(eliteWar.GenerateId());
    const QuarnConfig::GenerateMonster* wave = Global::Cfg->GetGenerateMonsterById(templateId);
    if (wave == nullptr)
        throw EnemyWaveError("GenerateEnemy: the elite fight names no wave template " + templateId);
    const std::vector<std::string>& ids = eliteWar.MonsterIds();
    const std::vector<bool> elite = eliteWar.MonsterEliteState();
    std::vector<EnemyInfo> slots;
    // The wave has five cells: an elite fight naming more fills the first five.
    for (size_t i = 0; i < ids.size() && i < kSlotCount; ++i) {
        const QuarnConfig::Monster& row = Global::Cfg->GetCfgMonster(ids[i]);
        EnemyInfo info;
        info.Id = row.id();
        info.Name = row.name();
        info.RaceType = static_cast<EnemyRaceType>(row.raceType());
        // The flags run parallel to the ids; a monster beyond the end of a shorter flag list
        // counts as an ordinary one.
        const bool isElite = i < elite.size() && elite[i];
        info.RoleType = isElite ? RoleType::Elite : RoleType::Monster;
        info.IsMelee = row.melee() == 0;
        // The role type is an input to all three values, so it must be settled first. The elite-up
        // factors of the normal path are not applied here.
        info.Hp = system.GetMonsterHp(*wave, info.IsMelee, info.RoleType);
        info.Attack = system.GetMonsterAttack(*wave, info.IsMelee, info.RoleType);
        info.AttackSpeed = system.GetMonsterAttackSpeed(*wave, info.IsMelee, info.RoleType);
        info.price = 0;
        info.HpMax = info.Hp;
        slots.push_back(std::move(info));
    }
    GetEnemyInfo = EnemySort(slots);
}

const QuarnConfig::Monster* GenerateEnemy::GetRandomMonster(
    const std::vector<const QuarnConfig::Monster*>& list, std::int32_t target,
    std::int32_t targerNumber) {
    std::vector<const QuarnConfig::Monster*> candidates;
    for (const QuarnConfig::Monster* row : list) {
        if (row->size() == targerNumber)
            candidates.push_back(row);
    }
    if (!candidates.empty()) {
        const std::int32_t count = static_cast<std::int32_t>(candidates.size());
        // Starts at a random candidate and goes round once, so a matching row is found whenever
        // there is one: with 4 candidates and a start of 2 the order is 2, 3, 0, 1.
        const std::int32_t start = platform::Random::Range(0, count);
        for (std::int32_t step = 0; step < count; ++step) {
            const QuarnConfig::Monster* row =
                candidates[static_cast<size_t>((start + step) % count)];
            if (row->melee() == target)
                return row;
        }
    }
    // Reached when no row has the size or none of that size has the kind. The race's first row
    // then stands in, whatever its size and kind, while the caller still sets IsMelee from the
    // slot.
    platform::Log::Warning("not found target monster:" + std::to_string(target) +
                           "  targerNumber:" + std::to_string(targerNumber));
    if (list.empty())
        throw EnemyWaveError("GenerateEnemy: a race without monsters");
    return list.front();
}

// Keeps one cursor for melee, from cell 0, and one for ranged. With 3 melee and 2 ranged they take
// 0, 1, 2 and 3, 4; with 1 melee and 2 ranged they take 0 and 2, 3, and cell 1 stays empty.
GenerateEnemy::Wave GenerateEnemy::EnemySort(const std::vector<EnemyInfo>& slots) {
    std::int32_t meleeCount = 0;
    for (const EnemyInfo& info : slots) {
        if (info.IsMelee)
            ++meleeCount;
    }
    Wave wave;
    std::int32_t melee = 0;
    std::int32_t ranged = GetRemotelyIndex(meleeCount);
    for (const EnemyInfo& info : slots) {
        // A reference, so the increment at the end moves the cursor of this monster's kind.
        std::int32_t& cell = info.IsMelee ? melee : ranged;
        // A template beyond the five cells' layout keeps what fits.
        if (cell >= 0 && cell < static_cast<std::int32_t>(kSlotCount) &&
            !wave[static_cast<size_t>(cell)])
            wave[static_cast<size_t>(cell)] = info;
        else
            platform::Log::Warning("GenerateEnemy: no cell left for monster " + info.Id);
        // Moves on even when the monster was dropped, so the next of its kind tries the following
        // cell.
        ++cell;
    }
    return wave;
}

// Up to 2 melee leave cells 2 to 4 to ranged monsters; from 3 on ranged ones start at 3.
std::int32_t GenerateEnemy::GetRemotelyIndex(std::int32_t meleeCount) {
    return meleeCount > 2 ? 3 : 2;
}
