/*
 * Runs a monster's figure from its entrance to its last attack. Setting places and loads the
 * skeleton, slides it in and then calls the stored action; attacks begin separately, through
 * PlayAttack or SetAttackBehavior(false). From there two timers work together: a one-shot timer
 * that OnAttack renews after each hit, and a one-second loop that watches the attack speed. Both
 * ids are kept so that ClearTime can cancel them, and 0 means no timer.
 */
#include "screens/battle/UIMonsterItem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/Global.h"
#include "core/Observable.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "screens/battle/UIBattlePanel.h"
#include "ui/UISkeletonComp.h"

const char* UIMonsterItem::RaceName(EnemyRaceType race) {
    switch (race) {
        case EnemyRaceType::Red:
            return "Red";
        case EnemyRaceType::Green:
            return "Green";
        case EnemyRaceType::Blue:
            return "Blue";
        case EnemyRaceType::Purple:
            return "Purple";
        case EnemyRaceType::Yellow:
            return "Yellow";
        default:
            return "";
    }
}

void UIMonsterItem::InitProperties() {
    _skeletonComp = AddSkeletonComp("Spine");
}

void UIMonsterItem::Setting(const EnemyInfo& enemyInfo, std::function<void()> action, int32_t index,
                            std::shared_ptr<CellData> cellData) {
    _index = index;
    _isStopAttack = false;
    _cellData = cellData;
    if (_skeletonComp != nullptr)
        _skeletonComp->SetPosition(500.0f, -50.0f);
    SetActive(true);
    _enemyInfo = enemyInfo;
    if (_skeletonComp != nullptr) {
        // A skeleton an earlier monster left loaded would keep its race and skin.
        _skeletonComp->Disable();
        _skeletonComp->Enable();
        _skeletonComp->SetSkeletonPlayer(
            kSkeletonPrefix + std::string(RaceName(enemyInfo.RaceType)), "moren", enemyInfo.Id,
            true);
    }
    _action = std::move(action);
    // The walk ends at the x of this figure's own node, so the node must already stand in its cell
    // when Setting is called.
    platform::GameObject* go = gameObject.Get();
    platform::GameObject* spine =
        _skeletonComp != nullptr ? _skeletonComp->gameObject.Get() : nullptr;
    if (go != nullptr && spine != nullptr) {
        // The tween may finish after this object is destroyed. The lambda tests the weak token
        // before it touches any member.
        std::weak_ptr<char> alive = _alive;
        platform::Tweens::MoveXTo(spine->GetTransform(), go->GetTransform().Position().x,
                                  kEntranceSeconds)
            .OnComplete([this, alive] {
                if (!alive.expired())
                    EndMove();
            });
    } else {
        // With nothing to move the action still has to run, as the caller waits for it; here it
        // runs before Setting returns.
        EndMove();
    }
    SetEliteScale(enemyInfo.RoleType);
}

void UIMonsterItem::SetEliteScale(RoleType roleType) {
    // The scale is written for ordinary monsters too, or a figure used for an elite before would
    // stay large.
    if (_skeletonComp != nullptr)
        _skeletonComp->SetScale(roleType == RoleType::Elite ? 1.5f : 1.0f);
}

void UIMonsterItem::EndMove() {
    if (_action)
        _action();
}

float UIMonsterItem::AttackSpeedReal() const {
    // The cell data is held weakly, so a figure whose data is gone reads speed 0.
    std::shared_ptr<CellData> cell = _cellData.lock();
    return cell != nullptr ? cell->GetStatCurrentValue("AttackSpeedReal") : 0.0f;
}

void UIMonsterItem::PlayAttack() {
    // A pending attack means the cadence is already running; a second call would otherwise start
    // another pair of timers and lose the ids of the first.
    if (_attackId > 0)
        return;
    // The lower bound avoids a division by zero: speed 0 waits 100 s, speed 2 waits 0.5 s.
    const float speed = std::max(0.01f, AttackSpeedReal());
    _attackId = UIBattlePanel::HoldIfPaused(Observable::DelayAfterNextFrame(
        1.0f / speed, Observable::Callback::Bind<&UIMonsterItem::OnAttack>(this)));
    _attackSpeedChecker = UIBattlePanel::HoldIfPaused(Observable::DelayLoop(
        1.0f, Observable::Callback::Bind<&UIMonsterItem::OnCheckAttackSpeed>(this)));
}

void UIMonsterItem::OnAttack() {
    // This one-shot timer has fired, so its id is dropped first; a stopped figure then leaves
    // without a new one.
    _attackId = 0;
    if (_isStopAttack)
        return;
    PlayAnim("attack", false);
    const float speed = std::max(0.01f, AttackSpeedReal());
    // The next attack is scheduled before this one is dealt, so if the hit leads to ClearTime on
    // this figure, the new timer is cancelled as well.
    _attackId = UIBattlePanel::HoldIfPaused(Observable::DelayAfterNextFrame(
        1.0f / speed, Observable::Callback::Bind<&UIMonsterItem::OnAttack>(this)));
    if (Global::BattleSys != nullptr)
        Global::BattleSys->Attack(CampType::Enemy, _index);
}

void UIMonsterItem::OnCheckAttackSpeed() {
    const float speed = AttackSpeedReal();
    // Only a rise from nearly nothing restarts the cadence. At speed 0 the pending wait is 100 s;
    // when the speed becomes 2, the restart cuts it to 0.5 s. Other changes, such as 2 to 1, count
    // from the next attack on.
    if (_preAttackSpeed <= 0.1f &&
        speed - _preAttackSpeed > std::numeric_limits<float>::denorm_min()) {
        // The timers must be cleared first, because PlayAttack returns at once while _attackId is
        // set.
        ClearTime();
        PlayAttack();
    }
    _preAttackSpeed = speed;
}

void UIMonsterItem::ClearTime() {
    if (_attackId > 0)
        Observable::RemoveTimer(_attackId);
    if (_attackSpeedChecker > 0)
        Observable::RemoveTimer(_attackSpeedChecker);
    // The ids go back to 0 so that PlayAttack can start again.
    _attackId = 0;
    _attackSpeedChecker = 0;
}

void UIMonsterItem::SetAttackBehavior(bool isStopAttack) {
    _isStopAttack = isStopAttack;
    if (isStopAttack) {
        ClearTime();
    } else {
        PlayAttack();
    }
}

void UIMonsterItem::PlayHit() {
    if (_skeletonComp != nullptr)
        _skeletonComp->PlayFillPhaseTween(0.0f, 1.0f, 0.2f).Forget();
}

void UIMonsterItem::PlayCrit() {
    PlayAnim("crit", false);
}

void UIMonsterItem::PlayDeath() {
    // Each call pays the price, so it belongs to one death only. The price comes from the copy
    // Setting made, not from the cell data.
    PlayerInterface::AddProperty(Server::PropertyId::Gold, _enemyInfo.price);
    ClearTime();
}

void UIMonsterItem::StopBattle() {
    ClearTime();
}

void UIMonsterItem::Clear() {
    ClearTime();
}

void UIMonsterItem::OnPause(bool isPause) {
    // This call names no timer: the pause is not limited to this figure's own two.
    Observable::SetPauseAll(isPause);
    if (_skeletonComp != nullptr)
        _skeletonComp->SetIsFreeze(isPause);
}

bool UIMonsterItem::PlayAnim(const std::string& animName, bool isLoop) {
    if (!IsSkeletonDataLoaded())
        return false;
    _skeletonComp->PlayAnim(animName, isLoop);
    return true;
}

bool UIMonsterItem::IsSkeletonDataLoaded() const {
    return _skeletonComp != nullptr && _skeletonComp->IsHasSkeletonData();
}
