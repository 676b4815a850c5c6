// The battle system's rounds: deaths and the wind-up of a fight, the start and end of a round,
// HP reports, the boss timing and tally, the between-fight routing and battle-event options.
#include <memory>
#include <string>

#include "battle/Battlefield.h"
#include "battle/CommandHelper.h"
#include "battle/IEliteWar.h"
#include "battle/PropertyId.h"
#include "battle/SkillGroup.h"
#include "config/CfgBattleEventOption.h"
#include "config/ConfigManager.h"
#include "core/AnalyticsProperties.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/TimeHelper.h"
#include "data/BattleInterface.h"
#include "platform/base/Log.h"
#include "platform/stats/StatSet.h"
#include "run/BattleEventInfo.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/GenerateEnemy.h"
#include "run/IBattleDialogs.h"
#include "run/KelvaroUnit.h"
#include "run/RunDirectorView.h"
#include "ui/UIPanelType.h"
#include "ui/UISystem.h"

using Battle::PropertyId;

namespace {

// Does nothing when no analytics system is set, so callers need no check of their own.
void SendAnalytics(const std::string& key, const AnalyticsProperties& properties) {
    if (Global::analysisSys != nullptr)
        Global::analysisSys->SendEvent(key, &properties);
}

}  // namespace

// Empties the cell, takes the unit off the battlefield, then checks whether that ended the fight.
// The order matters: the unit counts below must no longer include the unit just removed.
void BattleSystem::RemoveItemData(CampType camp, std::int32_t index) {
    // Key 1 holds the player's cells; any other camp is looked up under key 2.
    auto it = DicCellData.find(camp == CampType::Player ? 1 : 2);
    if (it != DicCellData.end() && index >= 0 && static_cast<size_t>(index) < it->second.size()) {
        if (const std::shared_ptr<CellData>& cell = it->second[static_cast<size_t>(index)]) {
            // Just the contents go. The cell object keeps its place in the list, so the indexes of
            // the other cells still hold.
            cell->RoleInfo.reset();
            cell->EnemyInfo.reset();
            if (platform::StatSet* stats = cell->Stats())
                stats->ClearEffects();
        }
    }
    DeadUnit(camp, index);
    // The ending is reported once per battlefield; later removals still clear their cell and unit
    // but stop here.
    if (_battlefield == nullptr || _roundWoundUp)
        return;
    AnalyticsProperties properties = AnalyticsProperties::object();
    // The enemy side is tested first, so if both sides are empty the fight counts as cleared.
    if (_battlefield->GetUnitCount(CampType::Enemy) == 0) {
        // Set before the callback, so that a removal made from inside it does not report the
        // ending a second time.
        _roundWoundUp = true;
        properties["EnemyClear"] = true;
        // The argument is the camp that was emptied, not the winner.
        if (onRoundEnd)
            onRoundEnd(CampType::Enemy);
        auto player = DicCellData.find(1);
        if (player != DicCellData.end()) {
            for (const std::shared_ptr<CellData>& cell : player->second) {
                // The stats go back to the role after a cleared fight alone, and just from cells
                // that hold the player's own role. A lost fight leaves the role's stored stats as
                // they were.
                if (cell != nullptr && cell->RoleInfo &&
                    cell->RoleInfo->RoleType == RoleType::Player)
                    cell->CopyStatsToRole();
            }
        }
    } else if (_battlefield->GetUnitCount(CampType::Player) == 0) {
        _roundWoundUp = true;
        properties["EnemyClear"] = false;
        if (onRoundEnd)
            onRoundEnd(CampType::Player);
    } else {
        // Both sides still have units, so the fight goes on and no event is sent.
        return;
    }
    SendAnalytics("round_end", properties);
}

void BattleSystem::OnStartRound() {
    if (_battlefield == nullptr)
        return;
    // The battlefield has to start first: both syncs below return without doing anything unless it
    // reports a started battle. The skills are refreshed last, after levels, blessings and genes
    // are in place.
    _battlefield->StartRound();
    SyncPlayerSkillsLevel();
    SyncPlayerBuffs();
    if (IUnit* hero = Player())
        hero->SkillGroup()->Refresh();
}

void BattleSystem::OnEndRound() {
    if (IUnit* hero = Player())
        hero->SkillGroup()->Refresh();
    if (_battlefield != nullptr) {
        _battlefield->EndRound();
        // An elite fight is not settled here. Its option is shown in a dialog, and the result is
        // passed on when that dialog closes.
        if (IEliteWar* eliteWar = _battlefield->EliteWar()) {
            BattleEventInfo info;
            info.mode = 2;
            info.optionCfg =
                ConfigManager::GetCfg<CfgBattleEventOption>(eliteWar->OptionId(), true);
            // The fight counts as won when the dialog closes; a battlefield gone by then, or
            // another elite fight installed meanwhile, is left alone.
            const std::weak_ptr<IEliteWar> war = _battlefield->SharedEliteWar();
            info.onClose = [this, war] {
                // The weak pointer does not keep the elite fight alive while the dialog is open.
                // Locking it holds the object for the length of this call, and the comparison
                // checks that it is still the one installed.
                const std::shared_ptr<IEliteWar> held = war.lock();
                if (held != nullptr && _battlefield != nullptr &&
                    _battlefield->EliteWar() == held.get())
                    held->OnBattleFinish(true);
            };
            info.isTriggerEvent = false;
            OpenBattleEventDialog(std::move(info));
        }
    }
    // Runs with or without a battlefield, so no generated monster data is carried past the round.
    CurrentGenMonster.reset();
}

void BattleSystem::OnPlayerHurt(std::int32_t attackHp) {
    if (IUnit* hero = Player())
        hero->ReduceProperty(PropertyId::HP, static_cast<float>(attackHp));
}

void BattleSystem::OnEnemyHurt(std::int32_t index, std::int32_t attackHp) {
    if (IUnit* unit = FindUnit(CampType::Enemy, index))
        unit->ReduceProperty(PropertyId::HP, static_cast<float>(attackHp));
}

void BattleSystem::RefreshEnemyHurt(std::int32_t number) {
    // A running total that EndRecordHurt reports; neither method sets it back to zero.
    _enemyHurt += number;
}

void BattleSystem::EndTiming() {
    // _curTime must be in the same unit as CurrentTimestamp for the difference to mean anything.
    BattleInterface::RefreshBossTime(static_cast<double>(TimeHelper::CurrentTimestamp()) -
                                     _curTime);
}

void BattleSystem::EndRecordHurt() {
    BattleInterface::RefreshBossRankHurt(_enemyHurt);
}

std::int32_t BattleSystem::GetKillerMonsterId() const {
    if (_battlefield == nullptr)
        return 0;
    // Gives 0 when the damage has no source, or when the source is not one of our units or not an
    // enemy, so damage done by the player's own side names no monster.
    const auto* source = dynamic_cast<const KelvaroUnit*>(_battlefield->DamageInfo().SourceUnit);
    if (source == nullptr || source->Camp() != CampType::Enemy)
        return 0;
    return static_cast<std::int32_t>(source->UID());
}

void BattleSystem::CheckJumpOtherPanel(std::int32_t /*rankNumber*/, bool /*isCheckBless*/) {
    // The two outcomes exclude each other: without a shop the battle button is shown at once; with
    // one, the shop dialog opens and the button event is not sent from here.
    const std::string shop = RunDirectorView::GetBattleShopId();
    if (shop.empty()) {
        EventDispatcher::Broadcast<EventsType::OnShowBattleBtn>(true);
        return;
    }
    AnalyticsProperties properties = AnalyticsProperties::object();
    properties["shop_id"] = shop;
    SendAnalytics("open_battle_shop", properties);
    OpenSelectEventDialog(shop);
}

void BattleSystem::ExecuteBattleEventOption(const CfgBattleEventOption& cfg) {
    CommandHelper::ExecuteBattleEventOption(_battlefield.get(), Player(), cfg);
    // Sent after the option has run, so listeners redraw with its effects already applied.
    EventDispatcher::Broadcast<EventsType::OnRefreshRoleSkeleton>();
}

void BattleSystem::OpenBattleEventDialog(BattleEventInfo info) {
    // Dialogs takes precedence over the panel manager when both are set. With neither, the info is
    // dropped with a warning, and its onClose is not called from here.
    if (Dialogs != nullptr) {
        Dialogs->OpenBattleEvent(info);
        return;
    }
    if (Global::UI == nullptr) {
        platform::Log::Warning("BattleSystem: no panel manager to open the battle event dialog");
        return;
    }
    Global::UI->OpenPanel(UIPanelType::BattleEvent, std::move(info));
}

void BattleSystem::OpenSelectEventDialog(const std::string& shopId) {
    // The same precedence as in OpenBattleEventDialog.
    if (Dialogs != nullptr) {
        Dialogs->OpenSelectEvent(shopId);
        return;
    }
    if (Global::UI == nullptr) {
        platform::Log::Warning("BattleSystem: no panel manager to open the battle shop");
        return;
    }
    Global::UI->OpenPanel(UIPanelType::SelectEvent, shopId);
}
