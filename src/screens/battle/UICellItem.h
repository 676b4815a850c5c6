// One battle cell on screen, one of the two rows of five: the hero or boss figure
// ("UIRoleItem"), the monster figure ("UIMonsterItem"), the HP and MP bars ("HpBottom/Hp",
// "MpBottom/Mp" with their frames), the stats component of its own node and its effect holder.
//
// - Setting(cellData, panel): the health callbacks are taken off first (a cell set again holds
//   one pair), then the occupant is shown: a role figure (its entrance action runs at once for the
//   hero, before the stats are bound, so the hero's cell shows an HP bar and no MP bar), or a
//   monster figure (its stats unpaused at once). An empty cell shows nothing.
// - The stats component's two health reports go to the panel (OnCellHealthChange, then the HP
//   bar; OnCellHealthGetModify).
// - OnHurt: only while the cell shows a living occupant: the HP bar, then a dead unit dies
//   (Death, then BattleSystem::RemoveItemData), a living monster flashes.
// - Death of a monster: its price to the gold, the figure cleared and hidden, the death effect
//   "Prefab/Effect/MonsterDeath/{race}Death" held until the cell is cleared or stopped. A role
//   figure lies down, its HP bar empty. The health-change callback goes either way.
// - ShowSkillEffect(id) / ShowHurtEffect: "Prefab/Effect/Skill/{id}" for 3 s, "Prefab/Effect/
//   Buff/BeAttack" for 1 s, from the scene-object pool under the cell.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CampType.h"
#include "platform/scene/Object.h"
#include "platform/stats/StatsComponent.h"
#include "ui/UIBaseComp.h"

class CellData;
class EffectCreator;
class UIBattlePanel;
class UIImageComp;
class UIMonsterItem;
class UIRoleItem;

class UICellItem : public UIBaseComp {
public:
    static constexpr const char* kHurtEffect = "Prefab/Effect/Buff/BeAttack";
    static constexpr const char* kSkillEffectPrefix = "Prefab/Effect/Skill/";
    static constexpr const char* kDeathEffectPrefix = "Prefab/Effect/MonsterDeath/";
    static constexpr float kSkillEffectSeconds = 3.0f;
    static constexpr float kHurtEffectSeconds = 1.0f;

    ~UICellItem() override;

    void Setting(std::shared_ptr<CellData> cellData, UIBattlePanel* battlePanel);
    void RefreshHpMp();
    void RefreshHp();
    void RefreshMp();
    void OnHurt(int32_t damage = 0, bool isCrit = false);
    void Death();
    void Clear();
    void StopBattle();
    void PlayAttack();
    void SetAttackBehavior(bool isStopAttack);
    void OnPause(bool isPause);
    void ShowSkillEffect(int32_t skillId);
    void ShowHurtEffect();
    void PlayRoleMove(bool isMove);
    void RefreshRoleFigure();

    EffectCreator* GetEffectCreator() const { return _effectCreator.Get(); }
    UIRoleItem* RoleItem() const { return _uiRoleItem; }
    UIMonsterItem* MonsterItem() const { return _monsterItem; }
    CellData* Data() const { return _cellData.get(); }
    bool IsShowCell() const { return _isShowCell; }
    bool IsRole() const { return _isRole; }
    UIImageComp* HpFill() const { return _hpComp; }
    UIImageComp* MpFill() const { return _mpComp; }
    UIImageComp* HpFrame() const { return _hpBottom; }
    UIImageComp* MpFrame() const { return _mpBottom; }
    platform::StatSet* Stats() const;

protected:
    void InitProperties() override;

private:
    void OnEndMove();
    void OnHealthChange(float value);
    void OnHealthGetModify(float value);
    void RemoveHealthCallbacks();
    void ShowTimedEffect(const std::string& path, float seconds);

    UIRoleItem* _uiRoleItem = nullptr;
    UIMonsterItem* _monsterItem = nullptr;
    UIImageComp* _hpComp = nullptr;
    UIImageComp* _mpComp = nullptr;
    UIImageComp* _hpBottom = nullptr;
    UIImageComp* _mpBottom = nullptr;
    bool _isRole = false;
    bool _isShowCell = false;
    std::shared_ptr<CellData> _cellData;
    platform::WeakRef<platform::StatsComponent> _statsCog;
    UIBattlePanel* _battlePanel = nullptr;
    platform::WeakRef<EffectCreator> _effectCreator;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
