// The root of the battle engine: two camps of units, rounds, the per-frame tick, the engine's event
// dispatch, unit queries, target selection, the normal-attack road, the damage pipeline, slot and
// configuration-table skills, and abnormal states.
//
// Contract:
// - Pure logic. Units are seen only through IUnit and are owned by the caller; reports go only to
//   View (none: nothing is reported). Main thread only.
// - The owner calls OnUpdate once per frame with the frame's scaled time. It does nothing while
//   paused or between rounds; otherwise it runs the battle timer list, then every unit's update.
// - Camps keep their units in the order they were added. A unit stays in its camp until it is
//   removed, also while dead: every query includes dead units unless it says otherwise. Walks over
//   units go over a list taken before the first call, so units added or removed meanwhile do not
//   disturb them.
// - Event dispatch is not re-entrant: an event raised while another is being dispatched is
//   dropped, not queued. Dead units get no events.
// - A damage raised while another is processed waits, and is processed after it, in arrival order,
//   within the same call. A waiting damage whose unit died meanwhile is dropped without holding
//   up the ones behind it; the waiting damages are dropped when a round ends.
// - Attacks and damages are ignored between rounds. The engine never lowers a damaged unit's HP:
//   the view receives every processed damage and decides.
// - Nothing raises: refusals give an empty result (results that may be "none" are empty vectors)
//   and bad input is ignored.
// - Game time is the engine's clock (BattleClock); the battle timers run only inside the tick.
// - A unit that dies (DeadUnit) leaves with its buffs: they stop their timers and run their remove
//   effects, and the view hears nothing of it, since the unit is no longer on the battlefield.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/AbnormalStateType.h"
#include "battle/AttackDamageType.h"
#include "battle/AttackInfo.h"
#include "battle/BattleSearchStateFilter.h"
#include "battle/BattleSearchTargetScope.h"
#include "battle/CampType.h"
#include "battle/DamageInfo.h"
#include "battle/DamageSource.h"
#include "battle/DefaultSkillReleaser.h"
#include "battle/EquipEffectObj.h"
#include "battle/EventType.h"
#include "battle/ITargetSelector.h"
#include "battle/NewSkillInfo.h"
#include "battle/SelectTargetFilter.h"
#include "battle/SelectTargetType.h"
#include "battle/Timer.h"
#include "battle/TriggerInfo.h"

class BuffData;
class IBattleView;
class IDamage;
class IEliteWar;
class IUnit;
class SkillData;

namespace QuarnConfig {
class Skill;
}

class Battlefield : public ITargetSelector {
public:
    using UnitPredicate = std::function<bool(IUnit*)>;
    using UnitCallback = std::function<void(IUnit*)>;
    // An ordering of units: true when the first goes before the second.
    using UnitOrder = bool (*)(IUnit*, IUnit*);

    Battlefield();
    ~Battlefield() override;
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    // --- Rounds and the tick -------------------------------------------------------------------

    // Raises RoundStart on every unit, then marks the round started.
    void StartRound();
    // Marks the round ended, drops the waiting damages, then raises RoundEnd on every unit.
    void EndRound();
    void OnUpdate(float deltaTime);
    // The once-a-second pass: every ready slot skill of the enemy camp is used, without cost or
    // checks. The tick does not call it.
    void OnSecondUpdate(float deltaTime);

    bool IsStart() const { return _isStart; }
    bool IsPause() const { return _isPause; }
    void SetIsPause(bool isPause) { _isPause = isPause; }
    ::Timer& Timer() { return _timer; }
    ITargetSelector* TargetSelector() const { return _targetSelector; }
    void SetTargetSelector(ITargetSelector* selector) { _targetSelector = selector; }
    IBattleView* View() const { return _view; }
    // Held and handed back; nothing in the engine reads it.
    IDamage* Damager() const { return _damager; }
    void SetDamager(IDamage* damager) { _damager = damager; }
    // The elite fight of this round, or null. Installed by the EliteWar command, which also clears
    // it when that fight finishes; a new one replaces the old.
    IEliteWar* EliteWar() const { return _eliteWar.get(); }
    const std::shared_ptr<IEliteWar>& SharedEliteWar() const { return _eliteWar; }
    void SetEliteWar(std::shared_ptr<IEliteWar> eliteWar) { _eliteWar = std::move(eliteWar); }
    void SetView(IBattleView* view) { _view = view; }
    // The shared attack record; it keeps the last attack's values until the next attack.
    ::AttackInfo& AttackInfo() { return _attackInfo; }
    // The damage record being processed or, between damages, the last one processed.
    ::DamageInfo& DamageInfo() { return *_damageInfo; }

    // --- Units -------------------------------------------------------------------------------

    // A unit already in its camp stays there once.
    void AddUnit(IUnit* unit);
    // Takes the unit out of its camp and drops its trigger rules (without resetting them); true
    // when it was in its camp.
    bool RemoveUnit(IUnit* unit);
    // Raises Dead on the unit, removes it, drops its equipment records, then removes its buffs
    // without reporting to the view.
    void DeadUnit(IUnit* unit);
    // Clears every unit, then forgets them all.
    void ClearUnits();

    // Units of the camp (All: Player then Enemy) that pass the predicate, dead ones included.
    std::vector<IUnit*> GetUnits(CampType camp, const UnitPredicate& predicate = {}) const;
    std::vector<IUnit*> GetEnemies(CampType camp, const UnitPredicate& predicate = {}) const;
    int32_t GetUnitCount(CampType camp) const;
    int32_t GetEnemiesCount(CampType camp) const;
    // Player -> Enemy, anything else -> Player.
    static CampType ToEnemyCampType(CampType camp);
    static CampType GetEnemyCamp(CampType camp) { return ToEnemyCampType(camp); }
    // Over the live camps: the callback must not add or remove units.
    void ForeachUnits(const UnitCallback& callback) const;
    void ForeachUnits(CampType camp, const UnitCallback& callback) const;
    // Over a list taken first: the callback may add and remove units.
    void ForeachUnitsSafe(const UnitCallback& callback) const;

    // --- Events ------------------------------------------------------------------------------

    // To every unit, camp by camp.
    void OnTriggerEvent(EventType event);
    // To one unit: its buffs (trigger, reset and remove timings), then its trigger rules.
    void OnTriggerEvent(EventType event, IUnit* unit);
    // To every other unit of the unit's camp; nothing when the unit is dead.
    void OnTriggerEventByCamp(EventType event, IUnit* unit);
    // Triggers every buff of the unit with that id, outside the event dispatch and its guard; also
    // on dead units.
    void OnTriggerBuff(int32_t buffId, IUnit* unit);
    // Hands a string battle event to every unit's passive skills.
    void OnTriggerBattleEvent(const std::string& eventId, const std::vector<IUnit*>& triggerUnits);

    // --- Targets -----------------------------------------------------------------------------

    // The first unit of the camp, dead or not; null when the camp is empty.
    IUnit* GetDamageTarget(CampType camp) override;
    std::vector<IUnit*> GetAttackTargets(const ::AttackInfo& record) override;
    // Attack and damage targets: the whole side for Group (dead included), else the side's damage
    // target. The side is the attacker's camp for Own, else the opposite camp.
    std::vector<IUnit*> GetTargets(IUnit* attacker, SelectTargetType targetType,
                                   AttackDamageType damageType);
    // Filtered targets of skills, effects and rules. Self, Single, MaxHp, MinHp and Damage give
    // their one unit when it exists and is alive, else nothing; any other filter gives the whole
    // side, dead included.
    std::vector<IUnit*> GetTargets(IUnit* user, SelectTargetFilter filter,
                                   SelectTargetType targetType);
    // The target search of configuration-table skills.
    std::vector<IUnit*> GetBattleUnit(IUnit* user, BattleSearchTargetScope scope,
                                      BattleSearchStateFilter stateFilter, int32_t count,
                                      const std::vector<IUnit*>& currentTargets,
                                      const std::vector<IUnit*>& triggerUnits);
    // The camp's units (dead included), ordered when an order is given: none for a count of 0 or
    // less, the first for 1, and every unit for 2 or more. The random flag changes nothing.
    std::vector<IUnit*> GetIndexUnit(CampType camp, int32_t count, bool random,
                                     UnitOrder order = nullptr) const;

    // --- Attack and damage -------------------------------------------------------------------

    // A normal attack: count passes over the targets, each raising the attack events and applying
    // the attacker's "NormalAttack" stats effect to every target. Empty when no round runs, when
    // the attacker is frozen, or when there are no targets.
    // The list returned is the battlefield's own, reused so that attacks and damages allocate
    // nothing once a fight runs: it holds until the next Attack or side Damage made at the same
    // depth (not from inside this one); a caller that keeps the units copies them.
    const std::vector<IUnit*>& Attack(IUnit* attacker, int32_t damagePercent, int32_t count);
    void Damage(IUnit* source, IUnit* damaged, int32_t amount, DamageSource kind);
    // A damage sent back by a reflector: Damage with the record marked isReflection, which no
    // reflector sends back again.
    void ReflectDamage(IUnit* source, IUnit* damaged, int32_t amount, DamageSource kind);
    // The same amount to each attack target of the source's enemy side; returns those targets, in
    // a list of the battlefield's own as Attack does.
    const std::vector<IUnit*>& Damage(IUnit* source, AttackDamageType damageType, int32_t amount,
                                      DamageSource kind);
    // Poison: layers per cent of the target's HP_MAX, rounded up, as Buff damage without a source.
    void DamageToxin(IUnit* target, int32_t layers);

    // --- Skills ------------------------------------------------------------------------------

    DefaultSkillReleaser& SkillReleaser() { return _skillReleaser; }
    // The skill being added; NewSkill buffs may raise its level.
    NewSkillInfo& NewSkill() { return _newSkill; }
    // Raises NewSkill on the user, then puts the skill at the level the record now holds into the
    // slot, unless a slot already holds that id.
    void AddSkill(IUnit* user, int32_t skillId, int32_t slot, int32_t level);
    // Refuses, in this order: an empty slot (no tip), cooling down ("技能冷却中"), MP below the
    // cost ("能量不足"), silence ("沉默中 无法使用技能"), freeze (a log line, no tip). Tips go to
    // the view unless withOutTips. Otherwise takes the MP and uses the skill.
    bool TryUseSkill(IUnit* user, int32_t slot, bool withOutTips);
    // Raises UseSkill, releases the skill and reports it to the view. Checks nothing.
    void UseSkill(IUnit* user, const std::shared_ptr<SkillData>& skill);
    // A configuration-table skill: false without a row or effects, or when no trigger passes (after
    // UseSkill was raised); otherwise reported to the view with the row's passive flag.
    bool ForceUseSkill(IUnit* user, const QuarnConfig::Skill* row,
                       const std::vector<IUnit*>& triggerUnits);
    // A one-off use of a skill at level 1: no cost, no cooldown, no slot.
    void ForceUseSkill(IUnit* user, int32_t skillId);
    // Takes off the stats effects a configuration-table skill applied ("{id}_0", "{id}_1", ...).
    void ForceRemoveSkill(IUnit* user, const QuarnConfig::Skill* row);
    // One more level for the slot's skill; nothing for an empty slot.
    void UpgradeSkill(IUnit* user, int32_t slot);

    // --- Abnormal states ---------------------------------------------------------------------

    // Nothing for a dead or immune unit. A unit with the state gains the layers and the duration
    // (no enter effects, no new expiry) and hears AddSameAbnormal; otherwise the state's buff comes
    // from its asset with this duration (0: no time limit), the layers, source Skill, and the unit
    // hears AddNewAbnormal.
    void AddAbnormalState(AbnormalStateType state, IUnit* unit, float duration, int32_t layers);

    // --- Trigger rules -----------------------------------------------------------------------

    // Every installed rule of every unit, in installation order.
    const std::vector<std::shared_ptr<TriggerInfo>>& Triggers() const { return _triggers; }
    // Nothing when the set holds the rule already; a rule that fires at None fires at once.
    void AddTrigger(const std::shared_ptr<TriggerInfo>& trigger);
    // Fires the rule; a rule removed at Immediate leaves right after.
    void OnTrigger(TriggerInfo& trigger);
    // False when the set does not hold the rule; otherwise it leaves the set and is reset.
    bool RemoveTrigger(TriggerInfo& trigger);
    // Drops every equipment record of the unit (its rules leave with the unit).
    void RemoveEquipObjs(IUnit* unit);
    // The race rules of a race skill id, installed for the unit; empty for an id without rules.
    std::vector<std::shared_ptr<TriggerInfo>> AddPassiveSkillTriggers(IUnit* unit, int32_t id);
    // A new instance per record, in order, each installed with AddTrigger.
    std::vector<std::shared_ptr<TriggerInfo>> AddTriggers(IUnit* unit,
                                                          const std::vector<TriggerLogic>& logics);
    void RemoveTriggers(const std::vector<std::shared_ptr<TriggerInfo>>& triggers);
    // Installs the equipment id's rules for the unit and records them; nothing for an id without
    // rules. Each call installs one more set.
    void ChangeEquip(IUnit* unit, int32_t equipId);
    // Removes one set of the id's rules of the unit (the first recorded); nothing without one.
    void RemoveEquip(IUnit* unit, int32_t equipId);
    // Hands kept property changes to a take-back after that many seconds of the battle timer list.
    void DelayTakeBack(std::vector<TriggerInfo::ChangedProperty> changes, float seconds);
    // Per property, what the installed rules hold on the unit now and would take back: the kept
    // changes of its rules and the delayed take-backs not yet run. Changes made for good are not
    // in it.
    std::unordered_map<Battle::PropertyId, float> GetTriggerChanges(const IUnit* unit) const;

private:
    std::vector<IUnit*>* CampSet(CampType camp);
    const std::vector<IUnit*>* CampSet(CampType camp) const;
    // Appends the camp's units (All: Player then Enemy) to out.
    void CollectUnits(CampType camp, std::vector<IUnit*>& out) const;
    // GetTargets(attacker, targetType, damageType) into out, which is emptied first.
    void CollectTargets(IUnit* attacker, SelectTargetType targetType, AttackDamageType damageType,
                        std::vector<IUnit*>& out);
    // The target list of the Attack or side Damage now starting: one list per nesting depth,
    // kept for the battlefield's life. Release gives the depth back.
    std::vector<IUnit*>& TakeTargetList();
    void ReleaseTargetList() { --_targetListDepth; }

    bool CanProcess(const ::DamageInfo& record) const;
    void ProcessDamage(::DamageInfo* record);
    void ProcessOne(::DamageInfo* record);
    ::DamageInfo* TakeSpareRecord();
    void ReleaseRecord(::DamageInfo* record);

    ::Timer _timer;
    ITargetSelector* _targetSelector = this;
    IBattleView* _view = nullptr;
    IDamage* _damager = nullptr;
    std::shared_ptr<IEliteWar> _eliteWar;
    ::AttackInfo _attackInfo;
    bool _isStart = false;
    bool _isPause = false;
    float _secondTimer = 0.0f;

    // Camps hold a handful of units each, so a vector beats a hashed set for every operation here.
    std::vector<IUnit*> _playerUnits;
    std::vector<IUnit*> _enemyUnits;

    // Every damage record ever made lives here; the others point into it.
    std::vector<std::unique_ptr<::DamageInfo>> _damageRecords;
    ::DamageInfo* _damageInfo = nullptr;
    std::vector<::DamageInfo*> _spareDamageRecords;
    // The waiting damages from _waitingDmgHead on, in arrival order. A vector emptied once drained
    // keeps its storage, where a deque would take and free blocks as damages pass through it.
    std::vector<::DamageInfo*> _waitingDmgQueue;
    size_t _waitingDmgHead = 0;
    bool _isDamaging = false;

    DefaultSkillReleaser _skillReleaser{this};
    NewSkillInfo _newSkill;

    std::vector<std::shared_ptr<TriggerInfo>> _triggers;
    // Beside each rule of _triggers, at the same index: its unit and the events of its three
    // timings as bits, so the dispatch finds a unit's rules for an event in one contiguous scan.
    struct TriggerKey {
        IUnit* user = nullptr;
        uint32_t events = 0;
    };
    std::vector<TriggerKey> _triggerKeys;
    static uint32_t EventBit(EventType event) {
        const int32_t shift = static_cast<int32_t>(event) + 1;
        return shift < 0 || shift > 31 ? 0u : 1u << shift;
    }
    bool _isTriggeringEvent = false;
    std::vector<EquipEffectObj> _equipEffects;
    struct PendingTakeBack {
        uint32_t timerId = 0;
        std::vector<TriggerInfo::ChangedProperty> changes;
    };
    std::vector<PendingTakeBack> _pendingTakeBacks;

    // Buffers reused by the walks so a steady frame does not allocate. The dispatch buffers are
    // safe to share because dispatch never nests; the tick never nests either.
    std::vector<IUnit*> _tickUnits;
    std::vector<IUnit*> _dispatchUnits;
    std::vector<std::shared_ptr<BuffData>> _dispatchBuffs;
    std::vector<std::shared_ptr<TriggerInfo>> _dispatchTriggers;
    // The lists Attack and side Damage hand out, by nesting depth; held by pointer so that a
    // deeper list made later leaves the outer ones where they are.
    std::vector<std::unique_ptr<std::vector<IUnit*>>> _targetLists;
    size_t _targetListDepth = 0;
};
