/*
 * Carries named stats between a cell's record and the stat set of its figure. A fill starts in
 * InitStats, which takes the equipment rules off, binds the set, copies the role record or the
 * monster's numbers in and puts the rules back; CopyStatsToRole goes the other way and leaves out
 * what the rules add. For roles one table of names and member pointers serves both directions.
 * Lookups of single stats go through Bound, which drops the cached pointers once the set is gone.
 */
#include "run/CellData.h"

#include <cmath>
#include <utility>
#include <variant>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/EasySaveSystem.h"
#include "data/IEasySaveSystem.h"
#include "data/Role.h"
#include "platform/base/Log.h"
#include "platform/stats/StatSet.h"
#include "run/KelvaroUnit.h"

using platform::Log;
using Server::Role;

namespace {

// A role field: an integer one, or a float one (Defence is a float that takes whole numbers).
struct RoleField {
    std::string_view name;
    std::variant<std::int32_t Role::*, float Role::*> field;
    // Matters on writing only: ReadField ignores it, and integer fields are cut to whole numbers
    // without it.
    bool truncate = false;
};

// CopyEnemyToStats writes these names by hand in the same order, so a change here needs one there.
constexpr std::array<std::string_view, 6> kEnemyStats = {
    "Attack", "HpMax", "Hp", "AttackSpeed", "Shield", "AttackSpeedReal"};

// Beside kRoleStats, entry for entry.
const std::array<RoleField, 38>& RoleFields() {
    // The names are stat names and can differ from the field, as "Crit" does for Cr. The count is
    // written out: with fewer entries the rest would be blank ones holding a null member pointer.
    static const std::array<RoleField, 38> fields = {{
        {"Attack", &Role::Attack},
        {"HpMax", &Role::HpMax},
        {"Hp", &Role::Hp},
        {"HpRecover", &Role::HpRecover},
        {"Mp", &Role::Mp},
        {"MpRecover", &Role::MpRecover},
        {"MpMax", &Role::MpMax},
        {"HpDrain", &Role::HpDrain},
        {"ReduceRate", &Role::ReduceRate},
        {"Crit", &Role::Cr},
        {"CritHit", &Role::CritHit},
        {"SkillCd", &Role::SkillCd},
        {"Lucky", &Role::Lucky},
        {"AttackSpeed", &Role::AttackSpeed},
        {"NormalAttack", &Role::NormalAttack},
        {"SkillDamage", &Role::SkillDamage},
        {"EliteDamage", &Role::EliteDamage},
        {"BossDamage", &Role::BossDamage},
        {"LuckyP", &Role::LuckyP},
        {"ItemDropP", &Role::ItemDropP},
        {"GetGoldP", &Role::GetGoldP},
        {"RedDamage", &Role::RedDamage},
        {"BlueDamage", &Role::BlueDamage},
        {"YellowDamage", &Role::YellowDamage},
        {"GreenDamage", &Role::GreenDamage},
        {"PurpleDamage", &Role::PurpleDamage},
        {"HpMaxP", &Role::HpMaxP},
        {"MpMaxP", &Role::MpMaxP},
        {"AttackP", &Role::AttackP},
        {"ShopPriceP", &Role::ShopPriceP},
        {"HpRecoverP", &Role::HpRecoverP},
        {"MpRecoverP", &Role::MpRecoverP},
        {"SkillCostReducePer", &Role::SkillCostReducePer},
        {"Level", &Role::Level},
        {"Breakthrough", &Role::Breakthrough},
        {"seniority", &Role::seniority},
        {"Defence", &Role::Defence, true},
        {"Shield", &Role::Shield},
    }};
    return fields;
}

// Integers become floats here, which is exact up to 16777216; 16777217 would read as 16777216.
float ReadField(const Role& role, const RoleField& entry) {
    return std::visit([&role](auto member) { return static_cast<float>(role.*member); },
                      entry.field);
}

// Integer fields are cut toward zero, so 12.9 is stored as 12 and -0.5 as 0. A float field keeps
// its fraction unless the entry is flagged, when 7.8 is stored as 7.
void WriteField(Role& role, const RoleField& entry, float value) {
    if (const auto* member = std::get_if<std::int32_t Role::*>(&entry.field)) {
        role.*(*member) = static_cast<std::int32_t>(std::trunc(value));
        return;
    }
    role.*std::get<float Role::*>(entry.field) = entry.truncate ? std::trunc(value) : value;
}

// Entries whose field has the other type give null from get_if and are passed over, so an integer
// field can match integer entries only.
template <typename Member>
std::string_view NameOfField(Member field) {
    for (const RoleField& entry : RoleFields()) {
        const auto* member = std::get_if<Member>(&entry.field);
        if (member != nullptr && *member == field)
            return entry.name;
    }
    return {};
}

}  // namespace

const std::array<std::string_view, 38>& CellData::RoleStatNames() {
    // Built from the field table on the first call, so the two lists cannot drift apart. The views
    // point at string literals and stay valid.
    static const std::array<std::string_view, 38> names = [] {
        std::array<std::string_view, 38> out{};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = RoleFields()[i].name;
        return out;
    }();
    return names;
}

const std::array<std::string_view, 6>& CellData::EnemyStatNames() {
    return kEnemyStats;
}

std::string_view CellData::RoleStatNameOf(std::int32_t Role::*field) {
    return NameOfField(field);
}

std::string_view CellData::RoleStatNameOf(float Role::*field) {
    return NameOfField(field);
}

std::shared_ptr<Role> CellData::GetRole() const {
    return Server::DataMgr::Get<Role>(Id());
}

// A cell without RoleInfo also gets 3, so the number alone does not show that a role stands here.
std::int32_t CellData::Id() const {
    return RoleInfo && RoleInfo->RoleType == ::RoleType::Player ? 1 : 3;
}

platform::StatSet* CellData::Stats() const {
    return statsCog.Get();
}

// The cache holds raw pointers into the set, so they have to go before any lookup once the weak
// reference reads null.
platform::StatSet* CellData::Bound() {
    platform::StatSet* stats = statsCog.Get();
    if (stats == nullptr && !mStatValues.empty())
        mStatValues.clear();
    return stats;
}

// An entry already present stays as it is. Searching by view first spares building a string for a
// name that is known.
void CellData::Remember(std::string_view name, platform::Stat* stat) {
    if (mStatValues.find(name) == mStatValues.end())
        mStatValues.emplace(std::string(name), stat);
}

platform::Stat* CellData::GetStatValue(std::string_view name) {
    platform::StatSet* stats = Bound();
    if (stats == nullptr)
        return nullptr;
    if (auto it = mStatValues.find(name); it != mStatValues.end())
        return it->second;
    platform::Stat* stat = stats->Find(name);
    if (stat != nullptr)
        mStatValues.emplace(std::string(name), stat);
    return stat;
}

float CellData::GetStatCurrentValue(std::string_view name) {
    platform::Stat* stat = GetStatValue(name);
    return stat == nullptr ? 0.0f : stat->Value();
}

void CellData::SetStatCurrentValue(std::string_view name, float newValue, bool fixMinMax) {
    platform::Stat* stat = GetStatValue(name);
    if (stat == nullptr)
        return;
    // The range only grows: with 0 to 100, a value of 150 raises the maximum to 150 and -5 lowers
    // the minimum to -5. It has to happen before SetValue, which works against the range in force.
    if (fixMinMax) {
        if (newValue > stat->Max())
            stat->SetMax(newValue);
        if (newValue < stat->Min())
            stat->SetMin(newValue);
    }
    stat->SetValue(newValue);
}

void CellData::InitStats(platform::StatSet* stats) {
    // A fill replaces what the rules gave: they come off first and go on again after it.
    RemoveEquipRules();
    // Pointers cached from another set would outlive the binding; filling the same set again keeps
    // them.
    if (Stats() != stats)
        mStatValues.clear();
    statsCog = platform::WeakRef<platform::StatSet>(stats);
    // A role record wins should both be present, and a cell with neither is bound without being
    // filled.
    if (RoleInfo)
        CopyRoleToStatsCog();
    else if (EnemyInfo)
        CopyEnemyToStats();
    InstallEquipRules();
}

void CellData::CopyRoleToStatsCog() {
    platform::StatSet* stats = Bound();
    if (stats == nullptr)
        return;
    stats->ClearEffects();
    // Only the hero's cell may load from the save; other roles go straight to their record. A
    // successful load ends the fill, so the cache is then filled by later lookups.
    if (RoleInfo && RoleInfo->RoleType == ::RoleType::Player && Global::EasySave != nullptr &&
        Global::EasySave->HasKey(GameSystem::EasySaveSystem::KeyStats)) {
        if (Global::EasySave->LoadStats(*stats))
            return;
        Log::Warning(
            "CellData: the saved hero stats do not read; the hero is filled from its "
            "record");
    }
    std::shared_ptr<Role> role = GetRole();
    // The current values go last: until the maxima and their bonuses are in, they would be
    // clamped to what the set held before.
    for (const RoleField& entry : RoleFields()) {
        if (entry.name != "Hp" && entry.name != "Mp")
            InitStatValue(entry.name, ReadField(*role, entry));
    }
    // Written earlier, a recorded 250 against a maximum still at 100 would end as 100.
    InitStatValue("Hp", role->Hp);
    InitStatValue("Mp", role->Mp);
}

// HpMax goes in before Hp for the same reason as in the role fill. Shield is written as 0 so that
// nothing stays from an earlier occupant, and both attack speed stats start from the one generated
// value.
void CellData::CopyEnemyToStats() {
    platform::StatSet* stats = Bound();
    if (stats == nullptr || !EnemyInfo)
        return;
    stats->ClearEffects();
    InitStatValue("Attack", static_cast<float>(EnemyInfo->Attack));
    InitStatValue("HpMax", static_cast<float>(EnemyInfo->HpMax));
    InitStatValue("Hp", static_cast<float>(EnemyInfo->Hp));
    InitStatValue("AttackSpeed", EnemyInfo->AttackSpeed);
    InitStatValue("Shield", 0.0f);
    InitStatValue("AttackSpeedReal", EnemyInfo->AttackSpeed);
}

// Asks the set itself, not the cache, and skips a name the set lacks, so a figure may carry fewer
// stats than the list. The range is not widened here, unlike in SetStatCurrentValue with
// fixMinMax.
void CellData::InitStatValue(std::string_view name, float value) {
    platform::StatSet* stats = Bound();
    if (stats == nullptr)
        return;
    platform::Stat* stat = stats->Find(name);
    if (stat == nullptr)
        return;
    Remember(name, stat);
    stat->SetValue(value);
}

void CellData::EnableRegen(std::string_view name, bool enable) {
    platform::StatSet* stats = Bound();
    if (stats == nullptr)
        return;
    platform::Stat* stat = stats->Find(name);
    if (stat == nullptr)
        return;
    Remember(name, stat);
    stat->SetRegenEnabled(enable);
}

void CellData::CopyStatsToRole() {
    if (!RoleInfo)
        return;
    std::shared_ptr<Role> role = GetRole();
    // Taken once before the loop, and keyed by the same stat names as the table so the two can be
    // matched.
    const std::unordered_map<std::string, float> held = RuleHeldAmounts();
    for (const RoleField& entry : RoleFields()) {
        float value = GetStatCurrentValue(entry.name);
        // With Attack at 120, of which a rule holds 20, the record gets 100. Without this the next
        // fill would start from 120 and the rule would add its 20 again.
        if (auto it = held.find(std::string(entry.name)); it != held.end())
            value -= it->second;
        WriteField(*role, entry, value);
    }
}

std::unordered_map<std::string, float> CellData::RuleHeldAmounts() const {
    std::unordered_map<std::string, float> held;
    if (unit == nullptr || unit->Battle() == nullptr)
        return held;
    // Amounts are summed because several changes may land on one stat: 5 and -2 on the same name
    // give 3. Properties that map to no stat name are left out.
    for (const auto& [property, amount] : unit->Battle()->GetTriggerChanges(unit)) {
        const std::string_view name = KelvaroUnit::GetPropertyName(property, true);
        if (!name.empty())
            held[std::string(name)] += amount;
    }
    return held;
}

// Safe to call from either side of the set-up: it returns until unit, battle, stats and role are
// all there, and again once the rules are in.
void CellData::InstallEquipRules() {
    if (_equipInstalled || !RoleInfo || unit == nullptr || unit->Battle() == nullptr ||
        Bound() == nullptr)
        return;
    // Set before the rules go in, so a nested call made meanwhile returns at once.
    _equipInstalled = true;
    std::shared_ptr<Role> role = GetRole();
    _installedEquips.clear();
    // An id of 0 is an empty slot and is neither installed nor remembered.
    for (std::int32_t id : {role->Head, role->Clothing, role->Weapons, role->Back}) {
        if (id != 0) {
            unit->Battle()->ChangeEquip(unit, id);
            _installedEquips.push_back(id);
        }
    }
}

void CellData::RemoveEquipRules() {
    if (!_equipInstalled || unit == nullptr || unit->Battle() == nullptr)
        return;
    _equipInstalled = false;
    // Goes by the remembered ids, since the record may name other items by now.
    for (std::int32_t id : _installedEquips)
        unit->Battle()->RemoveEquip(unit, id);
    _installedEquips.clear();
}
