#include "screens/battle/HeroUpgradeSync.h"

#include <cstdint>
#include <string_view>
#include <variant>

#include "core/Global.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"

namespace {

using Role = Server::Role;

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
    return std::visit(
        [&role](auto member) { return static_cast<float>(role.*member); }, field.member);
}

}  // namespace

void HeroUpgradeSync::Apply(const Server::Role& before, const Server::Role& after) {
    if (Global::BattleSys == nullptr) return;
    auto* hero = dynamic_cast<KelvaroUnit*>(Global::BattleSys->Player());
    if (hero == nullptr) return;
    CellData& cell = hero->CellData();
    for (const Field& field : kFields) {
        const float delta = Read(after, field) - Read(before, field);
        if (delta == 0.0f) continue;
        cell.SetStatCurrentValue(field.stat, cell.GetStatCurrentValue(field.stat) + delta, true);
    }
}
