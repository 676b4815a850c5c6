// The figure of the hero or the boss in a battle cell ("UIRoleItem", doll on "Role_Root"): it
// wears the role record (1 for the hero, 3 for the boss) and is the attack clock of its cell.
//
// Cadence: an attack every 1/max(0.01, s) s, s being the hero unit's ATTACK_SPEED (the boss
// swings on the hero's speed too); the first one interval after the start. Each attack plays the
// weapon's animation at the record's AttackSpeed and, 0.4/s s later (an awaited delay a pause
// does not hold back), hits: the hero with the "Attack" sound for camp Player, the boss silently
// for camp Enemy. At most one attack timer and one 1 s watchdog run; the watchdog restarts a
// figure whose speed was 0.1 or less as soon as it rises. ClearTime removes both and cancels a
// pending hit. Timers made while the battle is paused start paused.
//
// Weapon animations: none -> AttackSword; weapon types 1-4 -> AttackSword, AttackBow,
// AttackMagic, AttackAxe; any other type keeps the last one.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/Role.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"
#include "run/RoleInfo.h"
#include "screens/battle/RolePlayAnimationName.h"
#include "ui/UIBaseComp.h"

class UIRoleDressUp;

class UIRoleItem : public UIBaseComp {
public:
    static constexpr float kBossEntranceSeconds = 2.0f;
    static constexpr float kHitShare = 0.4f;

    void Setting(const RoleInfo& roles, std::function<void()> action, int32_t index);
    void RefreshRoleFigure();
    void PlayMove(bool isMove);
    void PlayAttack();
    void SetAttackBehavior(bool isStopAttack);
    void PlayDeath();
    void StopBattle();
    void Clear();
    void OnPause(bool isPause);

    bool IsBoss() const { return _isBoss; }
    bool HasRole() const { return _isHaveRole; }
    int64_t AttackTimer() const { return _attackId; }
    int64_t WatchdogTimer() const { return _attackSpeedChecker; }
    bool HitPending() const { return _attackAnimDelayCTS != nullptr; }
    RolePlayAnimationName AttackAnimation() const { return _playAttackName; }
    UIRoleDressUp* DressUp() const { return _roleDressUp; }

protected:
    void InitProperties() override;

private:
    void Attack();
    void OnAttack();
    platform::Task<> AttackHit(float speed);
    void OnCheckAttackSpeed();
    void ClearTime();
    bool IsPlayAnim(RolePlayAnimationName name);
    bool SetAnimatorSpeed(float speed);
    void SetSkin();
    static float HeroAttackSpeed();

    UIRoleDressUp* _roleDressUp = nullptr;
    RoleInfo _roles;
    std::function<void()> _action;
    int64_t _attackId = 0;
    int64_t _attackSpeedChecker = 0;
    bool _isBoss = false;
    std::shared_ptr<Server::Role> _role;
    int32_t _index = 0;
    bool _isStopAttack = false;
    bool _isHaveRole = false;
    RolePlayAnimationName _playAttackName = RolePlayAnimationName::AttackSword;
    std::unique_ptr<platform::CancellationSource> _attackAnimDelayCTS;
    float _preAttackSpeed = 1.0f;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
