/*
 * Shows one slot of the battlefield, a role or a monster, and ties it to the unit in CellData.
 * Setting fills the figure and subscribes to the stat set; health callbacks then go to the battle
 * panel, which may call back into OnHurt, and a dead unit leads on to Death and to the removal of
 * its data from the battle system. _isShowCell marks a slot with a living occupant and gates
 * OnHurt and the bar refreshes. The stat callbacks are bound to this object, so they must be
 * removed before it is rebound or destroyed.
 */
#include "screens/battle/UICellItem.h"

#include <utility>

#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/ConfigSystem.h"
#include "config/Monster.h"
#include "core/EffectCreator.h"
#include "core/GameObjectPool.h"
#include "core/Global.h"
#include "core/Observable.h"
#include "core/UIHelper.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UIMonsterItem.h"
#include "screens/battle/UIRoleItem.h"
#include "ui/UIImageComp.h"

using platform::Delegate;

UICellItem::~UICellItem() {
    RemoveHealthCallbacks();
}

void UICellItem::InitProperties() {
    _uiRoleItem = AddComp<UIRoleItem>("UIRoleItem");
    _monsterItem = AddComp<UIMonsterItem>("UIMonsterItem");
    _hpComp = AddImageComp("HpBottom/Hp");
    _mpComp = AddImageComp("MpBottom/Mp");
    _hpBottom = AddImageComp("HpBottom");
    _mpBottom = AddImageComp("MpBottom");
    if (platform::GameObject* go = gameObject.Get()) {
        _statsCog = platform::WeakRef<platform::StatsComponent>(
            go->GetComponent<platform::StatsComponent>());
        _effectCreator = platform::WeakRef<EffectCreator>(UIHelper::CheckComp<EffectCreator>(go));
    }
}

// Null when the component was absent in InitProperties or has been destroyed since; callers must
// test it.
platform::StatSet* UICellItem::Stats() const {
    platform::StatsComponent* comp = _statsCog.Get();
    return comp != nullptr ? comp->Set() : nullptr;
}

// No handles are stored: a delegate built from the same method and object matches the one that was
// added.
void UICellItem::RemoveHealthCallbacks() {
    if (platform::StatSet* stats = Stats()) {
        stats->RemoveOnHealthChange(Delegate<float>::Bind<&UICellItem::OnHealthChange>(this));
        stats->RemoveOnHealthGetModify(Delegate<float>::Bind<&UICellItem::OnHealthGetModify>(this));
    }
}

// RoleInfo takes precedence over EnemyInfo. Null data, or data with neither, leaves the cell
// unsubscribed and _isShowCell false.
void UICellItem::Setting(std::shared_ptr<CellData> cellData, UIBattlePanel* battlePanel) {
    // Done while the old binding still stands. Without it a reused cell would be subscribed twice
    // and report each change twice.
    RemoveHealthCallbacks();
    _cellData = std::move(cellData);
    _isShowCell = false;
    _battlePanel = battlePanel;
    if (_cellData == nullptr)
        return;
    platform::StatSet* stats = Stats();
    if (_cellData->RoleInfo) {
        if (_uiRoleItem != nullptr)
            _uiRoleItem->Setting(
                *_cellData->RoleInfo, [this] { OnEndMove(); }, _cellData->Index);
        _isRole = true;
        _isShowCell = true;
        RefreshHpMp();
        _cellData->InitStats(stats);
    } else if (_cellData->EnemyInfo) {
        if (_monsterItem != nullptr)
            _monsterItem->Setting(
                *_cellData->EnemyInfo, [this] { OnEndMove(); }, _cellData->Index, _cellData);
        _isRole = false;
        _isShowCell = true;
        _cellData->InitStats(stats);
        if (stats != nullptr)
            stats->SetPaused(false);
    } else {
        return;
    }
    // Subscribing comes after InitStats, so the starting values set there are not reported to the
    // panel as damage or healing.
    if (stats != nullptr) {
        stats->AddOnHealthChange(Delegate<float>::Bind<&UICellItem::OnHealthChange>(this));
        stats->AddOnHealthGetModify(Delegate<float>::Bind<&UICellItem::OnHealthGetModify>(this));
    }
}

// The figures call this when their move ends, and the bars appear only then. The MP bar needs an
// MP_MAX above 0; if the unit or either stat set is missing, the maximum counts as 0 and the bar
// stays hidden.
void UICellItem::OnEndMove() {
    RefreshHpMp();
    if (_hpBottom != nullptr)
        _hpBottom->SetActive(true);
    const float mpMax = _cellData != nullptr && _cellData->unit != nullptr && _isShowCell &&
                                Stats() != nullptr && _cellData->Stats() != nullptr
                            ? _cellData->unit->GetProperty(Battle::PropertyId::MP_MAX)
                            : 0.0f;
    if (_mpBottom != nullptr)
        _mpBottom->SetActive(mpMax > 0.0f);
}

void UICellItem::RefreshHpMp() {
    RefreshHp();
    RefreshMp();
}

void UICellItem::RefreshHp() {
    if (!_isShowCell || _cellData == nullptr || _cellData->unit == nullptr || _hpComp == nullptr)
        return;
    IUnit* unit = _cellData->unit;
    _hpComp->SetFillAmount(unit->GetProperty(Battle::PropertyId::HP),
                           unit->GetProperty(Battle::PropertyId::HP_MAX));
}

void UICellItem::RefreshMp() {
    if (!_isShowCell || _cellData == nullptr || _cellData->unit == nullptr || _mpComp == nullptr)
        return;
    IUnit* unit = _cellData->unit;
    _mpComp->SetFillAmount(unit->GetProperty(Battle::PropertyId::MP),
                           unit->GetProperty(Battle::PropertyId::MP_MAX));
}

void UICellItem::OnHealthChange(float value) {
    // The panel may answer with OnHurt and so with Death. RefreshHp then returns early, because
    // Death has lowered _isShowCell, and the bar set there is left alone.
    if (_battlePanel != nullptr)
        _battlePanel->OnCellHealthChange(this, value);
    RefreshHp();
}

void UICellItem::OnHealthGetModify(float value) {
    if (_battlePanel != nullptr)
        _battlePanel->OnCellHealthGetModify(this, value);
}

// Both arguments are ignored: the bar and the death check read the unit itself, so a further call
// for the same hit takes no HP twice.
void UICellItem::OnHurt(int32_t, bool) {
    if (!_isShowCell || _cellData == nullptr)
        return;
    RefreshHp();
    IUnit* unit = _cellData->unit;
    if (unit != nullptr && unit->IsDead()) {
        const CampType camp = _cellData->Camp;
        const int32_t index = _cellData->Index;
        // Death still needs the cell data for HP_MAX or the monster's id, so it runs before the
        // battle system drops that data.
        Death();
        if (Global::BattleSys != nullptr)
            Global::BattleSys->RemoveItemData(camp, index);
        return;
    }
    if (!_isRole && _monsterItem != nullptr)
        _monsterItem->PlayHit();
}

void UICellItem::Death() {
    // Lowered first, so a health report raised during the steps below cannot enter OnHurt and
    // start a second death.
    _isShowCell = false;
    if (_cellData == nullptr)
        return;
    if (_isRole) {
        if (_uiRoleItem != nullptr)
            _uiRoleItem->PlayDeath();
        // A fallen role keeps its bar, shown empty as 0 of HP_MAX, or as 0 of 1 when the unit is
        // already gone. A monster's bar is hidden by Clear instead.
        if (_hpComp != nullptr) {
            const float hpMax = _cellData->unit != nullptr
                                    ? _cellData->unit->GetProperty(Battle::PropertyId::HP_MAX)
                                    : 1.0f;
            _hpComp->SetFillAmount(0.0f, hpMax);
        }
    } else {
        if (_monsterItem != nullptr)
            _monsterItem->PlayDeath();
        const std::string monsterId =
            _cellData->EnemyInfo ? _cellData->EnemyInfo->Id : std::string();
        // Clear also empties the effect creator, so the death effect has to be started after it or
        // it would be wiped at once.
        Clear();
        std::string race;
        if (Global::Cfg != nullptr && !monsterId.empty()) {
            // An unknown monster id throws here. Catching it costs only the death effect, because
            // race stays empty, and the rest of the death goes on.
            try {
                race = UIMonsterItem::RaceName(
                    static_cast<EnemyRaceType>(Global::Cfg->GetCfgMonster(monsterId).raceType()));
            } catch (const std::exception& e) {
                platform::Log::Warning(std::string("UICellItem: no monster row: ") + e.what());
            }
        }
        if (EffectCreator* effects = _effectCreator.Get(); effects != nullptr && !race.empty())
            effects->Show(kDeathEffectPrefix + race + "Death", 0.0f);
    }
    if (platform::StatSet* stats = Stats())
        stats->RemoveOnHealthChange(Delegate<float>::Bind<&UICellItem::OnHealthChange>(this));
}

// Empties the view only: the cell data, the stat callbacks and _isShowCell are left as they are.
void UICellItem::Clear() {
    if (_uiRoleItem != nullptr) {
        _uiRoleItem->Clear();
        _uiRoleItem->SetActive(false);
    }
    if (_monsterItem != nullptr) {
        _monsterItem->Clear();
        _monsterItem->SetActive(false);
    }
    if (_hpBottom != nullptr)
        _hpBottom->SetActive(false);
    if (_mpBottom != nullptr)
        _mpBottom->SetActive(false);
    if (EffectCreator* effects = _effectCreator.Get())
        effects->Clear();
}

// Unlike Clear, this leaves the figures and bars visible and ends only their fighting and the
// effects.
void UICellItem::StopBattle() {
    if (_uiRoleItem != nullptr)
        _uiRoleItem->StopBattle();
    if (_monsterItem != nullptr)
        _monsterItem->StopBattle();
    if (EffectCreator* effects = _effectCreator.Get())
        effects->Clear();
}

// The cell holds both a role and a monster figure, and only an active one plays the attack.
void UICellItem::PlayAttack() {
    if (_monsterItem != nullptr && _monsterItem->ActiveSelf())
        _monsterItem->PlayAttack();
    if (_uiRoleItem != nullptr && _uiRoleItem->ActiveSelf())
        _uiRoleItem->PlayAttack();
}

void UICellItem::SetAttackBehavior(bool isStopAttack) {
    if (_isRole) {
        if (_uiRoleItem != nullptr)
            _uiRoleItem->SetAttackBehavior(isStopAttack);
    } else if (_monsterItem != nullptr) {
        _monsterItem->SetAttackBehavior(isStopAttack);
    }
}

void UICellItem::OnPause(bool isPause) {
    if (_monsterItem != nullptr && _monsterItem->ActiveSelf())
        _monsterItem->OnPause(isPause);
    if (_uiRoleItem != nullptr && _uiRoleItem->ActiveSelf())
        _uiRoleItem->OnPause(isPause);
}

void UICellItem::ShowTimedEffect(const std::string& path, float seconds) {
    platform::GameObject* go = gameObject.Get();
    if (go == nullptr)
        return;
    platform::GameObject* effect = GameObjectPool::Get(path, &go->GetTransform());
    if (effect == nullptr)
        return;
    effect->SetActive(true);
    // The callback captures the path and a weak reference but not the cell, so the effect goes
    // back to the pool even if the cell has been destroyed. If the node itself is gone by then,
    // nothing is returned. The path must be the one used for Get, since the pool files nodes under
    // it.
    platform::WeakRef<platform::GameObject> held(effect);
    Observable::Delay(seconds, Observable::Callback([path, held] {
                          if (platform::GameObject* node = held.Get())
                              GameObjectPool::Put(path, node);
                      }));
}

void UICellItem::ShowSkillEffect(int32_t skillId) {
    // Skill 10000, for example, loads the prefix followed by "10000".
    ShowTimedEffect(kSkillEffectPrefix + std::to_string(skillId), kSkillEffectSeconds);
}

void UICellItem::ShowHurtEffect() {
    ShowTimedEffect(kHurtEffect, kHurtEffectSeconds);
}

void UICellItem::PlayRoleMove(bool isMove) {
    if (_uiRoleItem != nullptr)
        _uiRoleItem->PlayMove(isMove);
}

void UICellItem::RefreshRoleFigure() {
    if (_uiRoleItem != nullptr)
        _uiRoleItem->RefreshRoleFigure();
}
