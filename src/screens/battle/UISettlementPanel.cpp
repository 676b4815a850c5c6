/*
 * Shows the outcome of a finished run and, on the button, books it and wipes the run. OnRefresh
 * first copies the hero's stats into the role record and works out the gene points; OnClickButton
 * relies on both, passing the record to the genealogy and adding the stored points. Records are
 * written from the run's data before that data is reset, and the save comes last so it holds the
 * cleared state.
 */
#include "screens/battle/UISettlementPanel.h"

#include "config/CfgGenealogy.h"
#include "config/ConfigManager.h"
#include "core/AudioHelper.h"
#include "core/Global.h"
#include "core/StringHelper.h"
#include "data/BagInterface.h"
#include "data/BattleInterface.h"
#include "data/DataMgr.h"
#include "data/GenealogyInterface.h"
#include "data/IEasySaveSystem.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/Relics.h"
#include "data/RelicsInterface.h"
#include "data/Role.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

// Entry 0 is for a cleared run and entry 1 for a lost one; OnRefresh replaces their {0} with the
// gene points.
const std::array<std::string, 3> UISettlementPanel::kTexts = {
    "但事情远没有结束。\n魔王之力已经寄宿在了你的身上，\n假以时日你也将陷入新的循环中，\n"
    "这一切都是为了短暂的和平在此期间我会继续守护你的家族，\n"
    "你的力量我将会带走让你的家族变得更强大。\n那么再见了，勇士。\n"
    "<color=#da6700>血脉点数+{0}</color>",
    "很遗憾，你未能阻止魔王\n但你的一部分意志与旅获仍能助力\n我会携带这些力量助益后人\n"
    "魔王必须被消灭\n安息吧\n勇士\n<color=#da6700>血脉点数+{0}</color>",
    "吾乃遗物之灵！\n<color=#ffbb000>{0}</color>\n吾可以帮汝留下一些东西给予后人。\n"
    "一切为了击败魔王...\n结束这万恶的轮回...",
};

void UISettlementPanel::InitProperties() {
    _content = AddTextComp("Dialogue/Content");
    AddButtonComp("Button", [this] { OnClickButton(); });
}

void UISettlementPanel::OnRefresh() {
    BattleSystem* system = Global::BattleSys;
    // Every opening: a panel kept from an earlier run would otherwise bank stale stats.
    if (system != nullptr && system->Player() != nullptr && system->DicCellData.count(1) != 0) {
        // The hero's cell is found by its unit pointer; only a match writes its stats back.
        for (const auto& cell : system->DicCellData[1]) {
            if (cell != nullptr && cell->unit == system->Player())
                cell->CopyStatsToRole();
        }
    }
    if (platform::GameObject* dialogue = FindGameObject("Dialogue"))
        dialogue->SetActive(true);
    if (platform::GameObject* button = FindGameObject("Button"))
        button->SetActive(true);
    const bool cleared = arg != nullptr && arg->IsClearance;
    // Kept in the field so that the button banks the same number the text shows; without a battle
    // system it is 0.
    _pulse = system != nullptr ? system->GetPulse(cleared) : 0;
    if (_content != nullptr)
        _content->SetText(
            StringHelper::Replace(kTexts[cleared ? 0 : 1], "{0}", std::to_string(_pulse)));
}

void UISettlementPanel::OnClickButton() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    // A copy, with default values when no outcome was given, so the steps below need no null
    // checks on it.
    const SettlementData data = arg != nullptr ? *arg : SettlementData{};
    std::shared_ptr<Server::Role> hero = Server::DataMgr::Get<Server::Role>(1);
    auto relic = std::make_shared<Server::Relics>();
    relic->deadLevel = data.CurLevel;
    relic->roleName = data.Name;
    relic->gold = 0;
    relic->seniority = hero != nullptr ? hero->seniority : 0;

    // Must precede the calls below that mark the hero dead and reset the run. Without a hero
    // record no genealogy entry is made.
    if (hero != nullptr)
        GenealogyInterface::AddGenealogy(*hero, data.IsClearance, data.CurLevel,
                                         ConfigManager::GetCfgCount<CfgGenealogy>());
    RelicsInterface::Save(relic);
    PlayerInterface::AddProperty(Server::PropertyId::PulseNum, _pulse);
    BattleInterface::SetResetRoleState(true);
    BattleInterface::RemoveRoomData(data.IsClearance);
    BagInterface::AllRemoveBag();
    PlayerInterface::ClearProperty(Server::PropertyId::Gold);
    Close();
    if (Global::UI != nullptr) {
        if (Global::UI->IsShowing(UIPanelType::Relics))
            Global::UI->ClosePanel(UIPanelType::Relics, false);
        Global::UI->OpenPanel(UIPanelType::Main);
    }
    if (Global::EasySave != nullptr)
        Global::EasySave->OnClearBattle();
    if (platform::Inventory* inventory = platform::InventoryRegistry::First())
        inventory->Clear();
    if (Global::EasySave != nullptr)
        Global::EasySave->SaveAll(true);
}
