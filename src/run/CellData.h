// One of the five cells of a camp: what stands in it (a role record or a generated monster), the
// engine unit built for it, and the named stats of its figure, to which every unit property reads
// and writes.
//
// Contract:
// - The cell holds its stats weakly: a set destroyed elsewhere reads as unbound. Unbound, every
//   read gives 0 (or none) and every write is ignored. Binding another set forgets the cached
//   stats of the old one.
// - GetStatValue caches a stat found by name; a name not found is looked up again each time.
// - InitStats binds and fills: a role cell from its record (the hero from the saved "stats" when
//   the save holds them and they read), a monster cell from its EnemyInfo, an empty cell not at
//   all. A role fill sets the listed names in order but "Hp" and "Mp" last, so neither starts
//   clamped below what was recorded by a maximum not yet raised.
// - The equipment rules of a role cell's worn items are installed once the cell has both its unit
//   and its stats, whichever comes last. Binding again (the same set or another) takes them off
//   first and installs them again after the fill.
// - What installed rules hold on the unit (Battlefield::GetTriggerChanges) belongs to the rules,
//   not to the record: CopyStatsToRole leaves it out, so the record never grows by a rule's bonus.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/CampType.h"
#include "platform/scene/Object.h"
#include "run/EnemyInfo.h"
#include "run/RoleInfo.h"

class IUnit;

namespace platform {
class Stat;
class StatSet;
}  // namespace platform

namespace Server {
class Role;
}

class CellData {
public:
    // The role-record stat list, in the order it is copied.
    static const std::array<std::string_view, 38>& RoleStatNames();
    // The generated-monster stat list, in the order it is filled.
    static const std::array<std::string_view, 6>& EnemyStatNames();
    // The stat of the role-record list that copies that record field; empty when none does.
    static std::string_view RoleStatNameOf(std::int32_t Server::Role::*field);
    static std::string_view RoleStatNameOf(float Server::Role::*field);

    std::optional<::RoleInfo> RoleInfo;
    std::optional<::EnemyInfo> EnemyInfo;
    std::int32_t Index = 0;
    CampType Camp = CampType::Player;
    // The cell's engine unit; none for an empty cell. The battle system owns it.
    IUnit* unit = nullptr;

    bool IsEmpty() const { return !RoleInfo && !EnemyInfo; }
    bool IsRole() const { return RoleInfo.has_value(); }
    // Role record 1 for the hero's cell, 3 for any other role cell; asked of role cells only.
    std::shared_ptr<Server::Role> GetRole() const;
    std::int32_t Id() const;

    // The bound set, or null.
    platform::StatSet* Stats() const;
    platform::Stat* GetStatValue(std::string_view name);
    float GetStatCurrentValue(std::string_view name);
    // With fixMinMax the range first widens to take the value.
    void SetStatCurrentValue(std::string_view name, float newValue, bool fixMinMax);
    void InitStats(platform::StatSet* stats);

    void CopyStatsToRole();
    void CopyRoleToStatsCog();
    void CopyEnemyToStats();
    void InitStatValue(std::string_view name, float value);
    void EnableRegen(std::string_view name, bool enable);

    // Installs the worn items' rules when the cell has its unit and its stats and they are not
    // installed yet; the unit set-up and InitStats call it.
    void InstallEquipRules();
    bool EquipRulesInstalled() const { return _equipInstalled; }
    // Per written stat name, what the unit's installed rules hold on it now.
    std::unordered_map<std::string, float> RuleHeldAmounts() const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Cache = std::unordered_map<std::string, platform::Stat*, NameHash, std::equal_to<>>;

    // The bound set; empties the cache when the set is gone.
    platform::StatSet* Bound();
    void Remember(std::string_view name, platform::Stat* stat);
    void RemoveEquipRules();

    platform::WeakRef<platform::StatSet> statsCog;
    Cache mStatValues;
    bool _equipInstalled = false;
    // What InstallEquipRules installed, so that a rebinding takes off exactly that.
    std::vector<std::int32_t> _installedEquips;
};
