// The battle system's cells of each camp and the units built for them.
#include <charconv>
#include <string>

#include "battle/Battlefield.h"
#include "config/ConfigSystem.h"
#include "config/Monster.h"
#include "core/Global.h"
#include "data/EasySaveSystem.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"
#include "run/PassiveSkillSave.h"
#include "run/PassiveSkillStats.h"

namespace {

// Keeps each camp's cells in DicCellData and turns them into units on the battlefield. A refresh
// either appends a cell or replaces one in place, retiring the unit of the cell it displaces.
// ResetUnits then walks the camp's cells, retires what they still hold and builds new units from
// their role or enemy data. _units owns the units, while a cell and the battlefield are handed the
// raw pointer.
std::int32_t CampKey(CampType camp) {
    return camp == CampType::Player ? 1 : 2;
}

// The whole id must be a decimal number that fits 32 bits. "12a" stops the parse before the "a",
// so end misses the end of the string and the result is 0, as it is for an empty or too large id.
uint32_t MonsterUid(const std::string& id) {
    uint32_t uid = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), uid);
    if (error != std::errc() || end != id.data() + id.size()) {
        platform::Log::Warning("BattleSystem: the monster id \"" + id + "\" is not a number");
        return 0;
    }
    return uid;
}

}  // namespace

// The index matters only for a replacement; on init the order of the calls decides each cell's
// place.
void BattleSystem::RefreshCellData(std::int32_t id, std::shared_ptr<CellData> data,
                                   std::int32_t index, bool isInit) {
    if (isInit)
        AddItemData(id, std::move(data));
    else
        RefreshItemData(id, std::move(data), index);
}

void BattleSystem::AddItemData(std::int32_t id, std::shared_ptr<CellData> data) {
    DicCellData[id].push_back(std::move(data));
}

void BattleSystem::RefreshItemData(std::int32_t id, std::shared_ptr<CellData> data,
                                   std::int32_t index) {
    auto it = DicCellData.find(id);
    if (it == DicCellData.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) {
        platform::Log::Error("BattleSystem: no cell " + std::to_string(index) + " of camp " +
                             std::to_string(id) + " to replace");
        // The new cell is dropped here, and the camp keeps the cells it had.
        return;
    }
    std::shared_ptr<CellData>& slot = it->second[static_cast<size_t>(index)];
    // The old unit has to be retired before the slot is overwritten, since the old cell is the way
    // to reach it.
    if (slot != nullptr)
        RetireUnit(slot->unit);
    slot = std::move(data);
}

void BattleSystem::RetireUnit(IUnit* unit) {
    // Its rules leave with it: a unit of a replaced cell could never fire them again.
    if (unit != nullptr && _battlefield != nullptr)
        _battlefield->RemoveUnit(unit);
}

void BattleSystem::ResetUnits(CampType type) {
    auto it = DicCellData.find(CampKey(type));
    if (it == DicCellData.end())
        return;
    if (_battlefield == nullptr) {
        platform::Log::Error("BattleSystem: units asked for without a battlefield");
        return;
    }
    for (const std::shared_ptr<CellData>& cell : it->second) {
        if (cell == nullptr)
            continue;
        RetireUnit(cell->unit);
        // Cleared before the branches, so a cell with neither role nor enemy data, or one skipped
        // below, does not keep pointing at a retired unit.
        cell->unit = nullptr;
        KelvaroUnit* unit = nullptr;
        if (cell->RoleInfo) {
            const bool isHero = cell->RoleInfo->RoleType == RoleType::Player;
            _units.push_back(std::make_unique<KelvaroUnit>(_battlefield.get(), cell->Camp,
                                                           isHero ? 1u : 3u, cell));
            unit = _units.back().get();
            _battlefield->AddUnit(unit);
            cell->unit = unit;
            cell->InstallEquipRules();
            if (isHero) {
                const std::vector<PassiveSkillSave> saved =
                    Server::ServerSaver::GetInst().Load<std::vector<PassiveSkillSave>>(
                        GameSystem::EasySaveSystem::KeyPlayerPassive, {});
                std::vector<PassiveSkillStats> passives;
                passives.reserve(saved.size());
                // One reading of the clock serves all the saved passives, so they are restored
                // against the same moment.
                const float now = PassiveSkillStats::Now();
                for (const PassiveSkillSave& entry : saved)
                    passives.push_back(PassiveSkillStats::FromSave(entry, now));
                unit->AddPassiveSkills(passives);
            }
        } else if (cell->EnemyInfo) {
            if (Global::Cfg == nullptr) {
                platform::Log::Error("BattleSystem: no configuration system for the monsters");
                continue;
            }
            const QuarnConfig::Monster& row = Global::Cfg->GetCfgMonster(cell->EnemyInfo->Id);
            _units.push_back(std::make_unique<KelvaroUnit>(_battlefield.get(), cell->Camp,
                                                           MonsterUid(row.id()), cell));
            unit = _units.back().get();
            _battlefield->AddUnit(unit);
            cell->unit = unit;
        }
    }
}
