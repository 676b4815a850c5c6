/*
 * Builds the battle system's colour and monster tables, keeps the hero's record and its fighting
 * unit in step when an attribute changes, and prepares the stat stream that a save stores. A
 * change reads the record field, lets RoleAttributeTable alter it, reads it again and passes the
 * difference to the unit's stat. Saving starts from the stats and takes off what rules hold on
 * them, when they are the hero unit's own. Both paths find that unit through Player() and skip
 * their unit steps when it is no KelvaroUnit.
 */
#include "run/BattleSystem.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "battle/Battlefield.h"
#include "config/ConfigSystem.h"
#include "config/Monster.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/Role.h"
#include "data/RoleAttributeTable.h"
#include "platform/base/Log.h"
#include "platform/stats/Stat.h"
#include "platform/stats/StatSet.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"

BattleSystem::BattleSystem() {
    IHeroStatsSource::SetCurrent(this);
    InitRewardTables();
    // Without a configuration the object still exists and stays registered as the stats source,
    // but its colour and monster tables are empty.
    if (Global::Cfg == nullptr) {
        platform::Log::Error("BattleSystem: the configuration system is not registered");
        return;
    }
    FillColourTables();
    for (const QuarnConfig::Monster* row : Global::Cfg->GetAllCfgMonster()) {
        // A race gets its entry with its first named row, so one with only nameless rows has no
        // entry at all.
        if (row != nullptr && !row->name().empty())
            _dicEnemy[row->raceType()].push_back(row);
    }
}

void BattleSystem::FillColourTables() {
    static constexpr std::array<const char*, 6> kHex = {"DDDDDD", "DDDDDD", "4377B1",
                                                        "8943B1", "B15243", "B15243"};
    for (size_t rarity = 0; rarity < kHex.size(); ++rarity) {
        // Rarity 2, "4377B1", splits into 67, 119 and 177, giving about (0.26, 0.47, 0.69).
        const std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(kHex[rarity], nullptr, 16));
        DicEquipRareColor[static_cast<std::int32_t>(rarity)] =
            platform::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
        // The {0} stays in the string as the place for the text to be coloured.
        DicSkillRareTextColor[rarity] = std::string("<color=#") + kHex[rarity] + ">{0}</color>";
    }
}

BattleSystem::~BattleSystem() {
    ClearBattlefield();
    // Another system may have registered itself since; its registration must survive this
    // destructor.
    if (IHeroStatsSource::Current() == this)
        IHeroStatsSource::SetCurrent(nullptr);
}

namespace {

float ReadField(const Server::Role& role, const RoleAttributeTable::Field& field) {
    if (const auto* member = std::get_if<std::int32_t Server::Role::*>(&field))
        return static_cast<float>(role.**member);
    if (const auto* member = std::get_if<float Server::Role::*>(&field))
        return role.**member;
    // A field of neither type reads 0 before and after a change, so FollowOnHero sees no
    // difference and stops.
    return 0.0f;
}

std::string_view StatOfField(const RoleAttributeTable::Field& field) {
    if (const auto* member = std::get_if<std::int32_t Server::Role::*>(&field))
        return CellData::RoleStatNameOf(*member);
    if (const auto* member = std::get_if<float Server::Role::*>(&field))
        return CellData::RoleStatNameOf(*member);
    return {};
}

// The fight reads the hero's stats and copies them back over the record after a win, so a
// record change made meanwhile must reach the stat too. It is added as an amount, never by
// writing the record's value: what installed rules hold on the stat stays theirs.
void FollowOnHero(IUnit* player, const RoleAttributeTable::Field& field, float change) {
    auto* hero = dynamic_cast<KelvaroUnit*>(player);
    if (hero == nullptr || change == 0.0f)
        return;
    const std::string_view name = StatOfField(field);
    if (name.empty())
        return;
    if (platform::Stat* stat = hero->CellData().GetStatValue(name))
        stat->SetValue(stat->Value() + change);
}

}  // namespace

void BattleSystem::AddRoleAttributes(std::int32_t type, float value) {
    const auto hero = Server::DataMgr::Get<Server::Role>(1);
    if (hero == nullptr)
        return;
    const RoleAttributeTable::Field field = RoleAttributeTable::FieldOf(type);
    const float before = ReadField(*hero, field);
    RoleAttributeTable::Add(*hero, type, value);
    // The stat gets what the record really gained, not value: an int field going from 10 by 2.7
    // becomes 12, so the stat rises by 2.
    FollowOnHero(Player(), field, ReadField(*hero, field) - before);
}

void BattleSystem::RemoveRoleAttributes(std::int32_t type, float value) {
    const auto hero = Server::DataMgr::Get<Server::Role>(1);
    if (hero == nullptr)
        return;
    const RoleAttributeTable::Field field = RoleAttributeTable::FieldOf(type);
    const float before = ReadField(*hero, field);
    RoleAttributeTable::Remove(*hero, type, value);
    FollowOnHero(Player(), field, ReadField(*hero, field) - before);
}

platform::StatSet* BattleSystem::KelvaroHeroStats() {
    auto* hero = dynamic_cast<KelvaroUnit*>(Player());
    return hero != nullptr ? hero->CellData().Stats() : nullptr;
}

std::vector<std::uint8_t> BattleSystem::SaveHeroStats(platform::StatSet& stats) {
    auto* hero = dynamic_cast<KelvaroUnit*>(Player());
    // The passives' lifetimes left go with the stats they belong with.
    if (hero != nullptr)
        hero->SavePassiveSkills();
    // Amounts are looked up only when stats is the hero's own set; any other set is saved as it
    // stands.
    const std::unordered_map<std::string, float> held =
        hero != nullptr && hero->CellData().Stats() == &stats
            ? hero->CellData().RuleHeldAmounts()
            : std::unordered_map<std::string, float>{};
    if (held.empty())
        return stats.Save();
    // The rules' amounts come off a copy: the live set keeps them, and no bound or health
    // listener of the hero sees the round trip.
    const std::shared_ptr<const platform::StatDefinitions> definitions(
        std::shared_ptr<void>(), &stats.Definitions());
    // The definitions pointer owns nothing, so the copy must not outlive stats; it ends with this
    // call.
    platform::StatSet copy(definitions, stats.HealthStatName());
    // If the copy cannot load the stream, the save keeps the rules' amounts rather than failing.
    if (!copy.Load(stats.Save()))
        return stats.Save();
    for (const auto& [name, amount] : held) {
        // A stat of 120 with 20 held by rules is stored as 100.
        if (platform::Stat* stat = copy.Find(name))
            stat->SetValue(stat->Value() - amount);
    }
    return copy.Save();
}
