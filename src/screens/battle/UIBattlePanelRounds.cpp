// The end of each fight and of the run: the round-end report, the wrap-up of a won fight with
// the relic check and the routing, and the game over.
#include <string>
#include <utility>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/ConfigSystem.h"
#include "config/Level.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/MEventSystem.h"
#include "core/Observable.h"
#include "core/StringHelper.h"
#include "data/BattleInterface.h"
#include "data/DataMgr.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/RelicsInterface.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemCollection.h"
#include "platform/inventory/ItemDatabase.h"
#include "platform/tasks/Delay.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "run/EquipHelper.h"
#include "run/GetGoodsData.h"
#include "run/cards/CardWorldManager.h"
#include "screens/battle/BattleNpcAnimator.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/RelicsPanelInfo.h"
#include "screens/battle/SettlementData.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UICellItem.h"
#include "ui/RichTextEscape.h"
#include "ui/UISystem.h"

namespace {

// A won fight runs as a chain: OnRoundEndCallback delays EnemyEndBattle, which pays gold,
// refreshes the rank unless an elite was found, and starts the relic check. With or without a
// relic dialog the chain reaches OnSelectRelicsCallback, and after one more delay SkipSelectSkill
// routes onward. A loss, or a win after which IsGameOver holds, goes to OnGameOver instead, which
// raises _runEnded. The delayed and dialog callbacks of the chain capture _runSerial and a weak
// _alive, and do nothing once the panel is gone, another run has begun or this one has ended.
constexpr const char* kRelicCollection = "Relic";
constexpr const char* kEquippedCollection = "Equipped";

platform::Inventory* HeroInventory() {
    return Global::BattleSys != nullptr ? Global::BattleSys->PlayerInventory : nullptr;
}

}  // namespace

// The argument names the side that lost. A lost enemy camp schedules the wrap-up after
// kWrapUpSeconds; a lost player camp passes -1 to the difficulty rate and starts the game over at
// once. Any other value does nothing.
void UIBattlePanel::OnRoundEndCallback(CampType loseCampType) {
    if (_runEnded) {
        platform::Log::Warning("UIBattlePanel: a round end after the run's end is ignored");
        return;
    }
    if (loseCampType == CampType::Enemy) {
        // A second report of the same win would schedule another EnemyEndBattle, and with it a
        // second gold payout and a second relic check.
        if (_fightWoundUp) {
            platform::Log::Warning(
                "UIBattlePanel: the fight is already wound up; its second end is ignored");
            return;
        }
        _fightWoundUp = true;
        if (BattleInterface::IsBossLevel())
            RoleInterface::CalcDifficultyRate(1);
        if (CardAgentBrain* director = CardAgentBrain::GetInst())
            director->RequestAgentAction();
        // The delay can outlive the panel or the run. The callback tests alive first, because
        // reading _runSerial through a destroyed panel would be invalid; a different serial means
        // that the callback belongs to an earlier run.
        const uint64_t serial = _runSerial;
        std::weak_ptr<char> alive = _alive;
        HoldIfPaused(Observable::Delay(kWrapUpSeconds, Observable::Callback([this, serial, alive] {
                                           if (alive.expired() || serial != _runSerial || _runEnded)
                                               return;
                                           EnemyEndBattle();
                                       })));
        return;
    }
    if (loseCampType == CampType::Player) {
        RoleInterface::CalcDifficultyRate(-1);
        OnGameOver(false).Forget();
    }
}

void UIBattlePanel::EnemyEndBattle() {
    if (_system == nullptr || _system->Player() == nullptr) {
        // The hero fell after the last monster: the run is lost, not wound up.
        platform::Log::Warning("UIBattlePanel: the wrap-up finds no hero; the run ends as lost");
        RoleInterface::CalcDifficultyRate(-1);
        OnGameOver(false).Forget();
        return;
    }
    roomType = RoomType::Rest;
    // After an elite or boss fight the flag is lowered and no elite is looked for, so one elite
    // fight does not lead straight into another. After an ordinary fight the director's current
    // agent decides, and a find raises the flag for the next fight.
    if (_system->IsEliteRoom || BattleInterface::IsBossLevel()) {
        _system->IsEliteRoom = false;
    } else if (CardAgentBrain* director = CardAgentBrain::GetInst()) {
        if (!director->CurrentAgent) {
            platform::Log::Warning("Current Agent isNull!");
        } else if (director->CurrentAgent->FindEliteEnemy()) {
            _system->IsEliteRoom = true;
            _system->EliteRoomCount += 1;
            if (Global::UI != nullptr)
                Global::UI->ShowTips("偶遇精英怪", 2.0f);
        }
    }
    // The gold comes before RefreshRank, so the level row is looked up by the rank as it stood
    // during the fight. When an elite was just found the refresh is left out, and it follows after
    // the elite fight, once the branch above has lowered the flag.
    AddLevelPrice();
    if (!_system->IsEliteRoom)
        BattleInterface::RefreshRank();
    PlayerInterface::BattleNumber(false);
    if (_playerView != nullptr)
        _playerView->RefreshRedTips();
    // A cleared run leaves here, with no relic check and no routing. The cells are stopped by
    // OnGameOver in this case, not by the StopBattle below.
    if (BattleInterface::IsGameOver()) {
        _system->OnEndRound();
        OnGameOver(true).Forget();
        _system->EndTiming();
        _system->EndRecordHurt();
        return;
    }
    MEventSystem::getInstance().fire("on_round_end", nullptr);
    CheckRelics();
    PlayRoleMove(true);
    StopBattle();
    RefreshLevelNumber();
    _system->OnEndRound();
}

// Pays a random amount between LootGoldMin and LootGoldMax of the level row for the current Rank.
// Without the configuration or a row for that rank, no gold is paid and the wrap-up goes on.
void UIBattlePanel::AddLevelPrice() {
    if (Global::Cfg == nullptr)
        return;
    const QuarnConfig::Level* level =
        Global::Cfg->GetLevelByLayer(Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank));
    if (level == nullptr)
        return;
    PlayerInterface::AddProperty(
        Server::PropertyId::Gold,
        platform::Random::Range(level->LootGoldMin(), level->LootGoldMax()));
}

// The relic is looked up by the hero's SENIORITY and the rank. A rank of 0 or below, a missing
// hero, no matching relic or no animator leads straight to the routing, so the run does not stall
// on an offer that cannot be shown.
void UIBattlePanel::CheckRelics() {
    const int32_t rank = Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank);
    std::shared_ptr<Server::Relics> relic;
    if (rank > 0 && _system != nullptr && _system->Player() != nullptr) {
        const auto seniority =
            static_cast<int32_t>(_system->Player()->GetProperty(Battle::PropertyId::SENIORITY));
        relic = RelicsInterface::GetRelicsByLevel(seniority, rank);
    }
    if (relic == nullptr || npcAnimator == nullptr) {
        OnSelectRelicsCallback();
        return;
    }
    const uint64_t serial = _runSerial;
    std::weak_ptr<char> alive = _alive;
    // The callback holds its own shared pointer to the relic, which keeps it alive until the
    // sprite has arrived.
    npcAnimator->Show(kRelicsSprite, [this, serial, alive, relic] {
        if (alive.expired() || serial != _runSerial || _runEnded)
            return;
        OnRelicsSpiritArrived(relic);
    });
}

void UIBattlePanel::OnRelicsSpiritArrived(std::shared_ptr<Server::Relics> relic) {
    AudioHelper::PlaySoundEffectAudio("ElfConversation");
    // Both names are escaped before ToColor wraps them, so characters in a name are not read as
    // rich text tags. Escaping after the wrap would break the colour tags as well.
    const std::string family =
        UIRichText::Escape(Server::DataMgr::Get<std::string>(Server::PropertyId::FamilyName));
    const std::string ancestor = UIRichText::Escape(relic->roleName);
    const std::string title(RelicsInterface::Tips);
    std::string text =
        StringHelper::Replace(title, "{0}", StringHelper::ToColor(family, kRelicsNameColor));
    text = StringHelper::Replace(text, "{1}", StringHelper::ToColor(ancestor, kRelicsNameColor));
    RelicsPanelInfo info;
    info.title = text;
    // This move comes after roleName has been read; relic is empty from here on.
    info.relics = std::move(relic);
    info.isSelectView = false;
    const uint64_t serial = _runSerial;
    std::weak_ptr<char> alive = _alive;
    info.onSelectedCallback = [this, serial, alive](std::optional<platform::ItemInfo> pick) {
        if (alive.expired() || serial != _runSerial || _runEnded)
            return;
        ReceiveEquipAwards(std::move(pick));
    };
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::Relics, info);
}

// Only the award dialog depends on the pick. With an empty pick the Relic collection and the bag
// are still cleared, the sprite is hidden and the routing is scheduled, so closing the offer
// without a choice also carries the run on.
void UIBattlePanel::ReceiveEquipAwards(std::optional<platform::ItemInfo> pick) {
    if (pick && pick->item != nullptr && Global::UI != nullptr) {
        auto data = std::make_shared<GetGoodsData>();
        data->strId = pick->item->Name();
        data->Type = GetGoodsType::Equip;
        if (auto skills = EquipHelper::GetSlotPointSkills(&*pick))
            data->additiveSkillIds = *skills;
        Global::UI->OpenPanel(UIPanelType::GetGoods, data);
    }
    EmptyRelicCollection();
    if (BagSystem* bag = Global::GetSystem<BagSystem>())
        bag->ClearBagData();
    if (npcAnimator != nullptr)
        npcAnimator->Hide(kRelicsSprite, true);
    OnSelectRelicsCallback();
}

// Both ways out of the relic check meet here: nothing to offer, or the dialog answered.
void UIBattlePanel::OnSelectRelicsCallback() {
    const uint64_t serial = _runSerial;
    std::weak_ptr<char> alive = _alive;
    HoldIfPaused(Observable::Delay(kRoutingSeconds, Observable::Callback([this, serial, alive] {
                                       if (alive.expired() || serial != _runSerial || _runEnded)
                                           return;
                                       SkipSelectSkill();
                                   })));
}

void UIBattlePanel::SkipSelectSkill() {
    if (CardWorldManager* cardWorld = mCardWorld.Get())
        cardWorld->NewRandomPackage();
    // The rank is read after EnemyEndBattle has had its chance to refresh it, and one less is
    // passed on: a Rank of 5 gives 4.
    if (_system != nullptr)
        _system->CheckJumpOtherPanel(Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank) - 1,
                                     true);
}

// Halts the timers and the cells' fighting but leaves the figures and the cell data in place;
// ClearBattle is what empties them. A timer id of 0 means that none is pending, so a repeated call
// removes no timer.
void UIBattlePanel::StopBattle() {
    StopTiming();
    ForGrids([](UICellItem* cell) { cell->StopBattle(); });
    if (_startAttackTimer > 0)
        Observable::RemoveTimer(_startAttackTimer);
    _startAttackTimer = 0;
}

void UIBattlePanel::ClearBattle() {
    ForGrids([](UICellItem* cell) { cell->Clear(); });
    if (_system != nullptr)
        _system->DicCellData.clear();
    roomType = RoomType::Rest;
    if (CardWorldManager* cardWorld = mCardWorld.Get())
        cardWorld->ClearAllCard();
}

// Ends the run once. _runEnded is raised before the wait, so a second call returns and the
// callbacks still pending from the fight drop out. A clearance skips the notice and its delay.
platform::Task<> UIBattlePanel::OnGameOver(bool isClearance) {
    if (_runEnded) {
        platform::Log::Warning(
            "UIBattlePanel: the run has already ended; a second game over is ignored");
        co_return;
    }
    _runEnded = true;
    std::weak_ptr<char> alive = _alive;
    StopBattle();
    // The settlement data is gathered before the wait and before ClearBattle, so it keeps the
    // rank, name and killer as they stood when the run ended.
    auto data = std::make_shared<SettlementData>();
    data->IsClearance = isClearance;
    data->CurLevel = Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank);
    if (auto hero = Server::DataMgr::Get<Server::Role>(1))
        data->Name = hero->Name;
    data->killerMonsterId = _system != nullptr ? _system->GetKillerMonsterId() : 0;
    if (!isClearance) {
        if (platform::GameObject* notice = _gameOverTips.Get())
            notice->SetActive(true);
        co_await platform::Delay(kGameOverSeconds);
        // The panel may have been destroyed during the wait, so no member may be touched before
        // this test. The notice is fetched again below instead of being kept as a raw pointer
        // across the wait, since it may have gone too.
        if (alive.expired())
            co_return;
        if (platform::GameObject* notice = _gameOverTips.Get())
            notice->SetActive(false);
    }
    if (Global::analysisSys != nullptr) {
        AnalyticsProperties properties{{"IsWin", isClearance}};
        Global::analysisSys->SendEvent("game_end", &properties);
    }
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::Settlement, data);
    SaveEquipRelics();
    ClearBattle();
    PlayerInterface::BattleNumber(true);
    Close();
}

// Replaces the content of the Relic collection with copies of the worn pieces. With nothing worn
// it returns before the collection is emptied, so the earlier relics stay.
void UIBattlePanel::SaveEquipRelics() {
    platform::Inventory* inventory = HeroInventory();
    if (inventory == nullptr)
        return;
    platform::ItemCollection* equipped = inventory->GetCollection(kEquippedCollection);
    if (equipped == nullptr)
        return;
    // Shared pointers keep the pieces alive while the inventory is changed below.
    std::vector<std::shared_ptr<platform::Item>> items;
    for (const platform::ItemInfo& info : equipped->Items()) {
        if (info.item != nullptr)
            items.push_back(info.item);
    }
    if (items.empty())
        return;
    EmptyRelicCollection();
    const platform::ItemDatabase* database = inventory->Database();
    if (database == nullptr)
        return;
    for (const auto& item : items) {
        // A copy with the piece's own values: the worn piece stays worn, so taking it off raises
        // nothing on the hero while the battle still stands.
        std::shared_ptr<platform::Item> copy = database->CreateItem(item->Name());
        // A piece that the database cannot create is left out, and the others are still saved.
        if (copy == nullptr)
            continue;
        // CreateItem knows only the name, so the piece's own values have to be carried over one by
        // one.
        for (const auto& [name, value] : item->Overrides())
            copy->SetOverride(name, value);
        inventory->Add(kRelicCollection, std::move(copy));
    }
}

void UIBattlePanel::EmptyRelicCollection() {
    platform::Inventory* inventory = HeroInventory();
    if (inventory == nullptr)
        return;
    platform::ItemCollection* relics = inventory->GetCollection(kRelicCollection);
    if (relics == nullptr)
        return;
    for (const platform::ItemInfo& info : relics->Items()) {
        if (info.item != nullptr)
            inventory->Remove(*info.item);
    }
}
