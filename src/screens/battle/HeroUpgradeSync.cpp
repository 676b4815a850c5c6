/*
 * Brings the hero's unit level with a change of its record. Take must run before the change and
 * Apply after it, with the changed record. Both walk kFields in the same order, so a row's index
 * there is also its index in Snapshot::stats.
 */
#include "screens/battle/HeroUpgradeSync.h"

#include <cstdint>
#include <iterator>
#include <tuple>
#include <string_view>
#include <variant>

#include "core/Global.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"

namespace {

using Role = Server::Role;

// Pairs a cell stat with a record member. The variant is needed because the record mixes float and
// integer members; the two names may differ, as with "Crit" and Cr.
struct Field {
    std::string_view stat;
    std::variant<float Role::*, std::int32_t Role::*> member;
};

// The cell's stat names of the record fields that RoleAttributeTable and RoleUpgrade write.
constexpr Field kFields[] = {
    {"Level", &Role::Level},
    {"HpMax", &Role::HpMax},
    {"MpMax", &Role::MpMax},
    {"Attack", &Role::Attack},
    {"Lucky", &Role::Lucky},
    {"HpRecover", &Role::HpRecover},
    {"MpRecover", &Role::MpRecover},
    {"SkillCd", &Role::SkillCd},
    {"ReduceRate", &Role::ReduceRate},
    {"Crit", &Role::Cr},
    {"CritHit", &Role::CritHit},
    {"HpDrain", &Role::HpDrain},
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
};

float Read(const Role& role, const Field& field) {
    // Integers go through float, which is exact only up to 16,777,216 in size.
    return std::visit(
        [&role](auto member) { return static_cast<float>(role.*member); }, field.member);
}

// Looked up at each call, so no cell pointer is kept across the change. A missing player or one of
// another class gives null.
CellData* HeroCell() {
    if (Global::BattleSys == nullptr) return nullptr;
    auto* hero = dynamic_cast<KelvaroUnit*>(Global::BattleSys->Player());
    return hero != nullptr ? &hero->CellData() : nullptr;
}

}  // namespace

// A row added to kFields needs a larger stats array in the header, or the build stops here.
static_assert(std::size(kFields) == std::tuple_size_v<decltype(HeroUpgradeSync::Snapshot::stats)>);

HeroUpgradeSync::Snapshot HeroUpgradeSync::Take(const Server::Role& record) {
    Snapshot snapshot;
    snapshot.record = record;
    CellData* cell = HeroCell();
    // Without a unit the stats stay zero; this flag tells them from real zeros.
    snapshot.hasUnit = cell != nullptr;
    for (size_t i = 0; cell != nullptr && i < std::size(kFields); ++i)
        snapshot.stats[i] = cell->GetStatCurrentValue(kFields[i].stat);
    return snapshot;
}

void HeroUpgradeSync::Apply(const Snapshot& before, const Server::Role& after) {
    CellData* cell = HeroCell();
    // The unit must exist at both moments: without its earlier stats, what it has already received
    // cannot be worked out.
    if (cell == nullptr || !before.hasUnit) return;
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const Field& field = kFields[i];
        const float wanted = Read(after, field) - Read(before.record, field);
        const float current = cell->GetStatCurrentValue(field.stat);
        // If the record's Attack goes from 10 to 15 and the unit's from 12 to 14, wanted is 5, 2
        // have arrived and 3 are missing, so the unit ends at 17. A negative result lowers the
        // stat.
        const float missing = wanted - (current - before.stats[i]);
        if (missing == 0.0f) continue;
        cell->SetStatCurrentValue(field.stat, current + missing, true);
    }
}
