// The figure of a generated monster in a battle cell ("UIMonsterItem", UI skeleton on "Spine"):
// the skeleton "Spine/UI/Monster/{race}" with the monster's id as its skin walks in from
// (500, -50) to the figure's place in 2 s, then the cell's action runs; an elite stands at 1.5 x.
//
// Cadence: an attack every 1/max(0.01, "AttackSpeedReal") s of its cell's stats, hitting at once
// for camp Enemy with the animation "attack" and no sound; the same watchdog and timer rules as
// the hero's figure (UIRoleItem.h). Animations play only when the skeleton's data is loaded;
// the figure attacks either way.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "run/EnemyInfo.h"
#include "ui/UIBaseComp.h"

class CellData;
class UISkeletonComp;

class UIMonsterItem : public UIBaseComp {
public:
    static constexpr float kEntranceSeconds = 2.0f;
    static constexpr const char* kSkeletonPrefix = "Spine/UI/Monster/";

    // The race's name as skeletons and death effects are named ("Red" ... "Yellow"); "" for none.
    static const char* RaceName(EnemyRaceType race);

    void Setting(const EnemyInfo& enemyInfo, std::function<void()> action, int32_t index,
                 std::shared_ptr<CellData> cellData);
    void SetAttackBehavior(bool isStopAttack);
    void PlayAttack();
    void StopBattle();
    void PlayDeath();
    void PlayHit();
    void PlayCrit();
    void Clear();
    void OnPause(bool isPause);

    int64_t AttackTimer() const { return _attackId; }
    int64_t WatchdogTimer() const { return _attackSpeedChecker; }
    UISkeletonComp* Skeleton() const { return _skeletonComp; }
    const EnemyInfo& Info() const { return _enemyInfo; }

protected:
    void InitProperties() override;

private:
    void SetEliteScale(RoleType roleType);
    void EndMove();
    void OnAttack();
    void OnCheckAttackSpeed();
    void ClearTime();
    bool PlayAnim(const std::string& animName, bool isLoop);
    bool IsSkeletonDataLoaded() const;
    float AttackSpeedReal() const;

    UISkeletonComp* _skeletonComp = nullptr;
    std::function<void()> _action;
    int64_t _attackId = 0;
    int64_t _attackSpeedChecker = 0;
    EnemyInfo _enemyInfo;
    int32_t _index = 0;
    bool _isStopAttack = false;
    std::weak_ptr<CellData> _cellData;
    float _preAttackSpeed = 1.0f;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
