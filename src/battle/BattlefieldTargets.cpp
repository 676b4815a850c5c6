// Target selection of the battlefield: attack targets, filtered targets and the configuration
// skills' search.
#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"

namespace {

using Battle::PropertyId;

float Hp(IUnit* unit) { return unit->GetProperty(PropertyId::HP); }

// Both orders compare strictly, as std::stable_sort requires: two units of equal HP must give
// false in either direction.
bool LessHp(IUnit* a, IUnit* b) { return Hp(a) < Hp(b); }
bool MoreHp(IUnit* a, IUnit* b) { return Hp(a) > Hp(b); }

// Turns a single pick into a target list; a null or dead unit becomes an empty list, so callers
// can pass a failed search straight in.
std::vector<IUnit*> AliveOrNothing(IUnit* unit) {
    if (unit == nullptr || unit->IsDead()) return {};
    return {unit};
}

// The first unit with the highest (or lowest) HP: later equals never replace it.
IUnit* ExtremeHp(const std::vector<IUnit*>& units, bool highest) {
    IUnit* best = nullptr;
    for (IUnit* unit : units) {
        if (unit == nullptr) continue;
        // The first non-null unit is taken unconditionally, then only a strictly better one
        // replaces it: for HP 40, 90, 90 with highest set, the second unit wins.
        if (best == nullptr || (highest ? Hp(unit) > Hp(best) : Hp(unit) < Hp(best))) best = unit;
    }
    return best;
}

}  // namespace

// For CampType::All the player side has priority, and an enemy is returned only when there are no
// player units. Within a camp it is the front unit, or null when the camp is empty or has no set.
IUnit* Battlefield::GetDamageTarget(CampType camp) {
    if (camp == CampType::All) {
        if (!_playerUnits.empty()) return _playerUnits.front();
        return _enemyUnits.empty() ? nullptr : _enemyUnits.front();
    }
    const std::vector<IUnit*>* set = CampSet(camp);
    return set == nullptr || set->empty() ? nullptr : set->front();
}

std::vector<IUnit*> Battlefield::GetAttackTargets(const ::AttackInfo& record) {
    return GetTargets(record.attacker, record.targetType, record.attackDamageType);
}

std::vector<IUnit*> Battlefield::GetTargets(IUnit* attacker, SelectTargetType targetType,
                                            AttackDamageType damageType) {
    std::vector<IUnit*> targets;
    CollectTargets(attacker, targetType, damageType, targets);
    return targets;
}

void Battlefield::CollectTargets(IUnit* attacker, SelectTargetType targetType,
                                 AttackDamageType damageType, std::vector<IUnit*>& out) {
    // Cleared before the null check, so a reused list never carries targets over from an earlier
    // call.
    out.clear();
    if (attacker == nullptr) return;
    // Own is the only value that selects the attacker's side; every other target type means the
    // opposing camp. The filter overload of GetTargets differs here, as it falls back to both
    // camps.
    const CampType side = targetType == SelectTargetType::Own ? attacker->Camp()
                                                              : ToEnemyCampType(attacker->Camp());
    // Group damage takes the whole side, while other damage types take at most the one unit
    // GetDamageTarget picks.
    if (damageType == AttackDamageType::Group) {
        CollectUnits(side, out);
        return;
    }
    if (IUnit* target = GetDamageTarget(side)) out.push_back(target);
}

// Hands out a scratch list for the current nesting depth and raises the depth, so a nested call
// gets a different list from the one its caller is still walking. Lists are created only when a
// depth is first reached and are reused later. Each sits behind its own pointer, so growing
// _targetLists does not move a list already handed out.
std::vector<IUnit*>& Battlefield::TakeTargetList() {
    if (_targetListDepth == _targetLists.size()) {
        _targetLists.push_back(std::make_unique<std::vector<IUnit*>>());
    }
    std::vector<IUnit*>& list = *_targetLists[_targetListDepth++];
    list.clear();
    return list;
}

std::vector<IUnit*> Battlefield::GetTargets(IUnit* user, SelectTargetFilter filter,
                                            SelectTargetType targetType) {
    if (user == nullptr) return {};
    // Target types other than Own and Enemy leave the side at All. Self and Damage name their unit
    // directly and ignore the side.
    CampType side = CampType::All;
    if (targetType == SelectTargetType::Own) side = user->Camp();
    if (targetType == SelectTargetType::Enemy) side = ToEnemyCampType(user->Camp());

    switch (filter) {
        case SelectTargetFilter::Self: return AliveOrNothing(user);
        case SelectTargetFilter::Single:
            if (_targetSelector == nullptr) return {};
            return AliveOrNothing(_targetSelector->GetDamageTarget(side));
        case SelectTargetFilter::MaxHp: return AliveOrNothing(ExtremeHp(GetUnits(side), true));
        case SelectTargetFilter::MinHp: return AliveOrNothing(ExtremeHp(GetUnits(side), false));
        case SelectTargetFilter::Damage: return AliveOrNothing(_damageInfo->DmgUnit);
        default: return GetUnits(side);
    }
}

std::vector<IUnit*> Battlefield::GetBattleUnit(IUnit* user, BattleSearchTargetScope scope,
                                               BattleSearchStateFilter stateFilter, int32_t count,
                                               const std::vector<IUnit*>& currentTargets,
                                               const std::vector<IUnit*>& triggerUnits) {
    // These two scopes hand back the caller's lists as they are, before the state filter, the
    // count or the user is looked at. A null user is therefore acceptable for them.
    if (scope == BattleSearchTargetScope::SkillTriggerOwner) return triggerUnits;
    if (scope == BattleSearchTargetScope::SkillCurrentTarget) return currentTargets;

    bool random = false;
    UnitOrder order = nullptr;
    switch (stateFilter) {
        case BattleSearchStateFilter::all: break;
        case BattleSearchStateFilter::random: random = true; break;
        case BattleSearchStateFilter::less_hp: order = &LessHp; break;
        case BattleSearchStateFilter::more_hp: order = &MoreHp; break;
        // An unlisted state filter selects nobody rather than falling back to the unordered list.
        default: return {};
    }

    if (user == nullptr) return {};
    // The opposing camp is the default for every scope that is not AllGroup or SelfGroup.
    CampType side = ToEnemyCampType(user->Camp());
    if (scope == BattleSearchTargetScope::AllGroup) side = CampType::All;
    if (scope == BattleSearchTargetScope::SelfGroup) side = user->Camp();
    return GetIndexUnit(side, count, random, order);
}

std::vector<IUnit*> Battlefield::GetIndexUnit(CampType camp, int32_t count, bool /*random*/,
                                              UnitOrder order) const {
    // GetUnits returns by value into a local copy, so sorting here leaves the order of the camp
    // itself untouched.
    std::vector<IUnit*> units = GetUnits(camp);
    // Stable, so units of equal HP keep their camp order.
    if (order != nullptr) std::stable_sort(units.begin(), units.end(), order);
    const int32_t m = std::min(static_cast<int32_t>(units.size()), count);
    // An empty camp and a count of zero or less both end here. With a count of 1, the order
    // decides the pick: HP 80, 30, 50 under LessHp gives the unit with 30.
    if (m <= 0) return {};
    if (m == 1) return {units.front()};
    return units;
}
