/*
 * Dresses a battle figure from its role record and runs its repeating attack. Setting stores the
 * cell's data, dresses the doll and fires the ready callback, at once for the hero and after the
 * slide-in for a boss with a doll. Attack then sets a timer for OnAttack, which sets the next
 * timer and starts AttackHit; that one waits for the blow and passes it to the battle system.
 * _attackId and _attackSpeedChecker are 0 when no timer runs, and ClearTime must stop both before
 * Attack can start afresh.
 */
#include "screens/battle/UIRoleItem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/CfgEquip.h"
#include "config/ConfigManager.h"
#include "core/AudioHelper.h"
#include "core/Global.h"
#include "core/Observable.h"
#include "data/DataMgr.h"
#include "platform/base/Log.h"
#include "platform/base/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellableDelay.h"
#include "platform/tween/Tweens.h"
#include "run/BattleSystem.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UIRoleDressUp.h"

void UIRoleItem::InitProperties() {
    _roleDressUp = AddComp<UIRoleDressUp>("Role_Root");
}

float UIRoleItem::HeroAttackSpeed() {
    IUnit* hero = Global::BattleSys != nullptr ? Global::BattleSys->Player() : nullptr;
    return hero != nullptr ? hero->GetProperty(Battle::PropertyId::ATTACK_SPEED) : 0.0f;
}

void UIRoleItem::Setting(const RoleInfo& roles, std::function<void()> action, int32_t index) {
    _index = index;
    _isStopAttack = false;
    _isHaveRole = true;
    _roles = roles;
    _action = std::move(action);
    _isBoss = roles.RoleType == RoleType::Boss;
    _role = Server::DataMgr::Get<Server::Role>(_isBoss ? 3 : 1);
    if (_isBoss && _roleDressUp != nullptr)
        _roleDressUp->SetPosition(500.0f, 0.0f);
    SetActive(true);
    SetSkin();
}

void UIRoleItem::SetSkin() {
    // Stature puts the hair on, so it must run before RefreshRoleFigure, where a helmet takes the
    // hair off again; the other order would leave hair showing with the helmet.
    if (_role != nullptr && _roleDressUp != nullptr)
        _roleDressUp->Stature(_role->SkinId, _role->Hair);
    RefreshRoleFigure();
    if (_roleDressUp != nullptr)
        _roleDressUp->SetRotate(!_isBoss);
    platform::GameObject* go = gameObject.Get();
    platform::Transform* doll = _roleDressUp != nullptr ? _roleDressUp->GetTransform() : nullptr;
    if (_isBoss && go != nullptr && doll != nullptr) {
        // The tween may outlive this item, so the callback tests the weak token before it reads
        // _action.
        std::weak_ptr<char> alive = _alive;
        platform::Tweens::MoveXTo(*doll, go->GetTransform().Position().x, kBossEntranceSeconds)
            .OnComplete([this, alive] {
                if (!alive.expired() && _action)
                    _action();
            });
        return;
    }
    if (_action)
        _action();
}

void UIRoleItem::RefreshRoleFigure() {
    if (_role == nullptr || _roleDressUp == nullptr)
        return;
    _roleDressUp->ChangeWeapons(_role->Weapons);
    _roleDressUp->ChangeBack(_role->Back);
    _roleDressUp->ChangeHead(_role->Head, _role->Hair);
    _roleDressUp->ChangeClothing(_role->Clothing);
    if (_role->Weapons == 0) {
        _playAttackName = RolePlayAnimationName::AttackSword;
        return;
    }
    const CfgEquip* equip = ConfigManager::GetCfg<CfgEquip>(_role->Weapons, true);
    // Weapon types 1 to 4 become enum values 3 to 6, so a bow (2) gives 4. The cast holds only
    // while the attack poses keep those values in weapon type order.
    if (equip != nullptr && equip->weaponsType >= 1 && equip->weaponsType <= 4)
        _playAttackName = static_cast<RolePlayAnimationName>(equip->weaponsType + 2);
}

void UIRoleItem::PlayMove(bool isMove) {
    IsPlayAnim(isMove ? RolePlayAnimationName::Run : RolePlayAnimationName::Idle);
}

void UIRoleItem::PlayAttack() {
    if (IsPlayAnim(RolePlayAnimationName::Idle))
        Attack();
}

void UIRoleItem::Attack() {
    // A positive _attackId means a timer is already running, so repeated calls cannot double the
    // attack rate.
    if (_attackId > 0 || Global::BattleSys == nullptr || Global::BattleSys->Player() == nullptr)
        return;
    // The floor keeps the division finite: speed 0 waits 1 / 0.01 = 100 s, speed 2 waits 0.5 s.
    const float speed = std::max(0.01f, HeroAttackSpeed());
    _attackId = UIBattlePanel::HoldIfPaused(Observable::DelayAfterNextFrame(
        1.0f / speed, Observable::Callback::Bind<&UIRoleItem::OnAttack>(this)));
    _attackSpeedChecker = UIBattlePanel::HoldIfPaused(Observable::DelayLoop(
        1.0f, Observable::Callback::Bind<&UIRoleItem::OnCheckAttackSpeed>(this)));
}

void UIRoleItem::OnAttack() {
    _attackId = 0;
    if (_isStopAttack)
        return;
    const float speed = std::max(0.01f, HeroAttackSpeed());
    // Set before the hit is started, so the swing's own delay does not lengthen the interval; the
    // speed is read anew, so a change counts from this interval on.
    _attackId = UIBattlePanel::HoldIfPaused(Observable::DelayAfterNextFrame(
        1.0f / speed, Observable::Callback::Bind<&UIRoleItem::OnAttack>(this)));
    AttackHit(speed).Forget();
}

platform::Task<> UIRoleItem::AttackHit(float speed) {
    IsPlayAnim(_playAttackName);
    if (_role != nullptr)
        SetAnimatorSpeed(_role->AttackSpeed);
    if (_attackAnimDelayCTS != nullptr)
        _attackAnimDelayCTS->Cancel();
    _attackAnimDelayCTS = std::make_unique<platform::CancellationSource>();
    // Remembered so that, after the wait, this call drops the source only if no later swing has
    // put its own there.
    platform::CancellationSource* mine = _attackAnimDelayCTS.get();
    const platform::CancellationToken token = mine->Token();
    std::weak_ptr<char> alive = _alive;
    const bool landed = co_await platform::Delay(kHitShare / speed, token);
    // At speed 2 the wait is 0.4 / 2 = 0.2 s of a 0.5 s interval. The weak token is tested before
    // any member is touched, because the item may be gone by then.
    if (!landed || alive.expired())
        co_return;
    if (_attackAnimDelayCTS.get() == mine)
        _attackAnimDelayCTS.reset();
    CampType camp = CampType::Enemy;
    if (_roles.RoleType == RoleType::Player) {
        AudioHelper::PlayEffectAudio("Attack");
        camp = CampType::Player;
    }
    if (Global::BattleSys != nullptr)
        Global::BattleSys->Attack(camp, _index);
}

void UIRoleItem::OnCheckAttackSpeed() {
    const float speed = HeroAttackSpeed();
    // A timer set at speed 0 would run for 100 s; when the speed then rises to 2, this replaces it
    // with one of 0.5 s.
    if (_preAttackSpeed <= 0.1f &&
        speed - _preAttackSpeed > std::numeric_limits<float>::denorm_min()) {
        ClearTime();
        Attack();
    }
    _preAttackSpeed = speed;
}

void UIRoleItem::ClearTime() {
    if (_attackId > 0)
        Observable::RemoveTimer(_attackId);
    if (_attackSpeedChecker > 0)
        Observable::RemoveTimer(_attackSpeedChecker);
    _attackId = 0;
    _attackSpeedChecker = 0;
    if (_attackAnimDelayCTS != nullptr) {
        _attackAnimDelayCTS->Cancel();
        _attackAnimDelayCTS.reset();
    }
}

void UIRoleItem::SetAttackBehavior(bool isStopAttack) {
    platform::Log::Info(std::string("SetAttackBehavior:") + (isStopAttack ? "True" : "False"));
    _isStopAttack = isStopAttack;
    if (isStopAttack) {
        ClearTime();
    } else {
        Attack();
    }
}

void UIRoleItem::PlayDeath() {
    // Stopped first, or the next swing would replace the Death pose.
    ClearTime();
    if (_roleDressUp != nullptr)
        _roleDressUp->PlayAnim(RolePlayAnimationName::Death);
}

void UIRoleItem::StopBattle() {
    ClearTime();
}

void UIRoleItem::Clear() {
    _isHaveRole = false;
    ClearTime();
}

void UIRoleItem::OnPause(bool isPause) {
    Observable::SetPauseAll(isPause);
    if (_roleDressUp != nullptr) {
        if (platform::Animator* animator = _roleDressUp->GetAnimator())
            animator->SetEnabled(!isPause);
    }
}

bool UIRoleItem::IsPlayAnim(RolePlayAnimationName name) {
    if (!_isHaveRole)
        return false;
    if (_roleDressUp != nullptr)
        _roleDressUp->PlayAnim(name);
    return true;
}

bool UIRoleItem::SetAnimatorSpeed(float speed) {
    if (!_isHaveRole)
        return false;
    if (_roleDressUp != nullptr)
        _roleDressUp->SetSpeed(speed);
    return true;
}
