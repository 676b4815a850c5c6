// The engine's reports to the battle screen. The engine calls these from inside its attacks,
// damages, skill uses, buff timers and trigger rules, on the main thread; a view must not assume
// it is called from a frame callback of its own.
#pragma once

#include <cstdint>
#include <string>

class ISkillReleaser;
class IUnit;
struct DamageInfo;

class IBattleView {
public:
    virtual ~IBattleView() = default;

    // An abnormal-state effect ("Fire", "Frozen", "Silent", "Poison", "Vertigo", "Weak") begins
    // (true) or ends (false) on the unit.
    virtual void SetBuffEffectState(IUnit* unit, const std::string& effectName, bool state) = 0;
    // A shield effect at a resource path is shown (true) or hidden (false) on the unit.
    virtual void SetEffectState(IUnit* unit, const std::string& path, bool state) = 0;
    // After a skill release; the view reads the releaser's user and targets.
    virtual void OnUsedSkill(ISkillReleaser* releaser, int32_t isPassive) = 0;
    // true: the unit stops attacking; false: it attacks again.
    virtual void SetAttackBehavior(IUnit* unit, bool isStopAttack) = 0;
    // A refused slot-skill use.
    virtual void OnTips(const std::string& tips) = 0;
    virtual void UpdatePlayerSkillLevel(int32_t slotIndex, int32_t level) = 0;
    virtual void OnShowEquipInfoPanel(int32_t equipId) = 0;
    virtual void OnShowSkillInfoPanel(int32_t skillId, int32_t level) = 0;
    // Every damage the pipeline processed, immune, dodged and zero ones included. The record is
    // the engine's and is reused for the next damage: a view that keeps values copies them.
    virtual void OnDamage(const DamageInfo& record) = 0;
    // A shield buff's icon is shown or changed.
    virtual void UpdateBuff(const std::string& key, const std::string& iconPath,
                            int32_t number) = 0;
    virtual void HideBuff(const std::string& key) = 0;
};
