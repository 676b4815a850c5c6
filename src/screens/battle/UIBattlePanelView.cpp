// The battle panel as the engine's view: the engine's reports, and the cells' health reports.
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/Battlefield.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "core/EffectCreator.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/GetGoodsData.h"
#include "run/IChangeSkill.h"
#include "run/KelvaroUnit.h"
#include "screens/battle/BuffItemsView.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/UIBattleHudView.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UICellItem.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

// Turns the engine's reports, which name units, into calls on the panel's cells. A unit is cast to
// KelvaroUnit and its cell found by camp and CellData index; a unit of another type has no cell
// and is passed over. Damage runs through OnDamage to OnPlayerAttack or OnEnemyAttack, while
// health changes seen by a cell come back through the two OnCellHealth methods. Numbers from both
// routes are drawn by ShowNumber. The equipment and skill dialogs broadcast OnShowBattleBtn when
// they are done.
UICellItem* UIBattlePanel::GetUnitCellItem(IUnit* unit) const {
    const auto* kelvaro = dynamic_cast<const KelvaroUnit*>(unit);
    if (kelvaro == nullptr)
        return nullptr;
    return Cell(kelvaro->Camp() == CampType::Player ? CampType::Player : CampType::Enemy,
                kelvaro->CellData().Index);
}

void UIBattlePanel::SetBuffEffectState(IUnit* unit, const std::string& buffEffectName, bool state) {
    SetEffectState(unit, "Prefab/Effect/Buff/" + buffEffectName, state);
}

void UIBattlePanel::SetEffectState(IUnit* unit, const std::string& path, bool state) {
    UICellItem* cell = GetUnitCellItem(unit);
    if (cell == nullptr)
        return;
    EffectCreator* effects = cell->GetEffectCreator();
    if (effects == nullptr)
        return;
    // A dead unit gets its effect hidden even when the report asks to show it, so a late buff
    // leaves nothing on a fallen figure. unit cannot be null here, because a null unit has no
    // cell.
    if (!state || unit->IsDead()) {
        effects->Hide(path);
    } else {
        effects->Show(path, 0.0f);
    }
}

// The scene shakes only for a skill of the player's camp with isPassive 0. The targets all get the
// same effect, 10000, whichever skill was used.
void UIBattlePanel::OnUsedSkill(ISkillReleaser* releaser, int32_t isPassive) {
    if (releaser == nullptr)
        return;
    IUnit* user = releaser->User();
    if (user != nullptr && user->Camp() == CampType::Player && isPassive == 0)
        ShakeScene();
    for (IUnit* target : releaser->Targets()) {
        const auto* unit = dynamic_cast<const KelvaroUnit*>(target);
        if (unit == nullptr)
            continue;
        ShowSkillEffect(unit->Camp(), unit->CellData().Index, 10000);
    }
}

void UIBattlePanel::SetAttackBehavior(IUnit* unit, bool state) {
    const auto* kelvaro = dynamic_cast<const KelvaroUnit*>(unit);
    if (kelvaro == nullptr)
        return;
    SetAttackBehavior(kelvaro->Camp(), kelvaro->CellData().Index, state);
}

void UIBattlePanel::OnTips(const std::string& tips) {
    if (Global::UI != nullptr)
        Global::UI->ShowTips(tips, 2.0f);
}

void UIBattlePanel::UpdatePlayerSkillLevel(int32_t index, int32_t level) {
    if (_playerView != nullptr)
        _playerView->SetSkillLevel(index, level);
}

void UIBattlePanel::OnShowEquipInfoPanel(int32_t id) {
    auto data = std::make_shared<GetGoodsData>();
    data->Id = id;
    data->strId = std::to_string(id);
    data->Type = GetGoodsType::Equip;
    data->closeCallback = [] { EventDispatcher::Broadcast<EventsType::OnShowBattleBtn>(true); };
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::GetGoods, data);
}

void UIBattlePanel::OnShowSkillInfoPanel(int32_t id, int32_t) {
    // The run goes on once: after the slot choice of a replacement, or when the dialog closes
    // without one having begun.
    auto done = std::make_shared<bool>(false);
    // Both copies of goOn, the one in closeCallback and the one given to SuccessReplaceSkill,
    // share the flag through the pointer, so the first to run broadcasts and the other returns. A
    // bool captured by value would give each copy its own flag and allow two broadcasts.
    auto goOn = [done] {
        if (*done)
            return;
        *done = true;
        EventDispatcher::Broadcast<EventsType::OnShowBattleBtn>(true);
    };
    auto data = std::make_shared<GetGoodsData>();
    data->Id = id;
    data->strId = std::to_string(id);
    data->Type = GetGoodsType::Skill;
    // roomType is read when the dialog closes, not when it opens. If a replacement is under way by
    // then, the broadcast is left to the callback given to SuccessReplaceSkill.
    data->closeCallback = [goOn] {
        if (roomType != RoomType::ReplaceSkill)
            goOn();
    };
    if (_system != nullptr && _system->ChangeSkill != nullptr)
        _system->ChangeSkill->SuccessReplaceSkill(goOn);
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::GetGoods, data);
}

void UIBattlePanel::UpdateBuff(const std::string& key, const std::string& iconPath, int32_t num) {
    if (_playerView != nullptr && _playerView->GetBuffItemsView() != nullptr)
        _playerView->GetBuffItemsView()->UpdateBuff(key, iconPath, num);
}

void UIBattlePanel::HideBuff(const std::string& key) {
    if (_playerView != nullptr && _playerView->GetBuffItemsView() != nullptr)
        _playerView->GetBuffItemsView()->HideBuff(key);
}

void UIBattlePanel::OnDamage(const DamageInfo& info) {
    const auto* unit = dynamic_cast<const KelvaroUnit*>(info.DmgUnit);
    if (unit == nullptr) {
        platform::Log::Error(
            "UIBattlePanel: a damage report on a unit that is not ours is ignored");
        return;
    }
    // The report names the unit that was hit, and this turns its camp into the attacker's. For a
    // monster at index 3, camp becomes Player, the cell is Enemy 3, and OnPlayerAttack gets index
    // 3.
    const CampType camp = Battlefield::GetEnemyCamp(unit->Camp());
    const int32_t index = unit->CellData().Index;
    // A heal reported here takes nothing off anyone.
    const int32_t amount = info.isHeal ? 0 : info.Damage;
    UICellItem* cell = nullptr;
    if (camp == CampType::Player) {
        cell = Cell(CampType::Enemy, index);
        OnPlayerAttack(index, amount, info.isCrit);
    } else if (camp == CampType::Enemy) {
        cell = Cell(CampType::Player, index);
        OnEnemyAttack(index, amount);
    } else {
        return;
    }
    // The number is drawn from info and not from amount, so a heal of 30 is still shown as 30
    // although amount was set to 0.
    ShowNumber(cell, info);
}

void UIBattlePanel::OnPlayerAttack(int32_t index, int32_t amount, bool isCrit) {
    if (isCrit)
        ShakeScene();
    if (_system != nullptr)
        _system->RefreshEnemyHurt(amount);
    // The cell reacts before OnEnemyHurt below is called, so a monster that this hit will kill may
    // still play its hit animation here; its death follows from the later health report.
    if (UICellItem* cell = Cell(CampType::Enemy, index))
        cell->OnHurt(amount, isCrit);
    // The engine's damage takes the monster's HP too; a lethal amount kills through the cell's
    // health report.
    if (_system != nullptr && amount > 0)
        _system->OnEnemyHurt(index, amount);
}

void UIBattlePanel::OnEnemyAttack(int32_t index, int32_t amount) {
    if (UICellItem* cell = Cell(CampType::Player, index))
        cell->OnHurt(amount, false);
    // Only the player's cell at index 2 passes its damage on to RefreshPlayerHp; a hit on another
    // player cell ends at that cell.
    if (index == 2)
        RefreshPlayerHp(amount);
}

void UIBattlePanel::ShowNumber(UICellItem* cell, const DamageInfo& info) {
    if (cell == nullptr)
        return;
    platform::GameObject* go = cell->gameObject.Get();
    if (hudView != nullptr && go != nullptr)
        hudView->Show(info, &go->GetTransform()).Forget();
    cell->ShowHurtEffect();
}

void UIBattlePanel::ShowSkillEffect(CampType camp, int32_t index, int32_t skillId) {
    // A camp other than Player is treated as Enemy, so the lookup gets one of the two sides in
    // each case.
    if (UICellItem* cell =
            Cell(camp == CampType::Player ? CampType::Player : CampType::Enemy, index))
        cell->ShowSkillEffect(skillId);
}

void UIBattlePanel::SetAttackBehavior(CampType camp, int32_t index, bool isStopAttack) {
    if (UICellItem* cell =
            Cell(camp == CampType::Player ? CampType::Player : CampType::Enemy, index))
        cell->SetAttackBehavior(isStopAttack);
}

// A value of 0 or below leads to the cell's OnHurt, which checks the unit for death and removes
// it. A positive value stops here, and the cell refreshes its bar itself after this call.
void UIBattlePanel::OnCellHealthChange(UICellItem* item, float value) {
    if (item != nullptr && value <= 0.0f)
        item->OnHurt();
}

void UIBattlePanel::OnCellHealthGetModify(UICellItem* item, float value) {
    if (item == nullptr)
        return;
    // The sign carries the kind and the cast cuts the fraction: -12.7 becomes Damage 12 with
    // isHeal false, and 8 becomes Damage 8 with isHeal true.
    DamageInfo info;
    info.Damage = static_cast<int32_t>(std::abs(value));
    info.isHeal = value > 0.0f;
    ShowNumber(item, info);
    if (_playerView != nullptr)
        _playerView->RefreshRoleInfo();
}

void UIBattlePanel::ShakeScene() {
    if (platform::Transform* pos = posTransform.Get())
        UIRoot::ShakeTransform(pos, 0.3f);
    // Listeners hear of the shake even when the panel has no transform to move.
    EventDispatcher::Broadcast<EventsType::OnSceneShake>();
}
