/*
 * Wires six buttons to debug actions. Five of them read the input field when pressed and hand its
 * text to the action as an id or effect name; deleting the save takes no argument. The actions do
 * nothing when the battle, card or save object they need is absent.
 */
#include "screens/debug/BattleDebugPanel.h"

#include "config/ConfigSystem.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/IEasySaveSystem.h"
#include "data/Role.h"
#include "platform/base/Log.h"
#include "platform/stats/StatDefinitions.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/cards/CardWorldManager.h"
#include "ui/UIInputFieldComp.h"

void BattleDebugPanel::InitProperties() {
    _input = AddInputFieldComp("Bg/Input");
    AddButtonComp("Bg/Buttons/DeleteSaveBtn", [this] { DeleteSave(); });
    // Argument is read inside the callback, so a press uses the text as it stands then.
    AddButtonComp("Bg/Buttons/TestSkillBtn", [this] { TestSkill(Argument()); });
    AddButtonComp("Bg/Buttons/PlayerAddEffectBtn", [this] { PlayerAddEffect(Argument()); });
    AddButtonComp("Bg/Buttons/AddCardPackageBtn", [this] { AddCardPackage(Argument()); });
    AddButtonComp("Bg/Buttons/AddCardBtn", [this] { AddCard(Argument()); });
    AddButtonComp("Bg/Buttons/AddBlessBtn", [this] { AddBless(Argument()); });
}

std::string BattleDebugPanel::Argument() const {
    return _input != nullptr ? _input->Text() : std::string();
}

void BattleDebugPanel::DeleteSave() {
    if (Global::EasySave != nullptr)
        Global::EasySave->DeleteAll().Forget();
}

void BattleDebugPanel::TestSkill(const std::string& skillId) {
    if (Global::BattleSys == nullptr || Global::Cfg == nullptr)
        return;
    if (const QuarnConfig::Skill* skill = Global::Cfg->GetCfgSkill(skillId))
        Global::BattleSys->PlayerUseSkill(*skill, false, 0, "debug");
}

void BattleDebugPanel::PlayerAddEffect(const std::string& effect) {
    BattleSystem* battle = Global::BattleSys;
    if (battle == nullptr || battle->Player() == nullptr)
        return;
    platform::StatSet* stats = battle->KelvaroHeroStats();
    if (stats == nullptr)
        return;
    // The text is looked up before it is joined to the command, so an unknown name is logged and
    // no command is run with it.
    if (stats->Definitions().FindEffect(effect) == nullptr) {
        platform::Log::Warning("BattleDebugPanel: no effect named \"" + effect + "\"; nothing sent");
        return;
    }
    stats->RunCommand("add " + effect);
}

void BattleDebugPanel::AddCardPackage(const std::string& packageId) {
    if (CardWorldManager* cards = CardWorldManager::mInst)
        cards->NewCardPackage(packageId);
}

void BattleDebugPanel::AddCard(const std::string& cardId) {
    CardWorldManager* cards = CardWorldManager::mInst;
    if (cards == nullptr)
        return;
    const platform::Vector3 from = cards->GetGameObject().GetTransform().Position();
    // The card goes from the manager's position to the same x and y at z 0: from (3, 2, -5) to (3,
    // 2, 0).
    cards->NewCard(cardId, from, platform::Vector3(from.x, from.y, 0.0f), false);
}

void BattleDebugPanel::AddBless(const std::string& blessId) {
    const auto hero = Server::DataMgr::Get<Server::Role>(1);
    if (hero == nullptr || Global::BattleSys == nullptr)
        return;
    // Both null checks come first so the record is not changed without a battle to apply it in. A
    // second press adds the same id again.
    hero->BlessList.push_back(blessId);
    Global::BattleSys->ActiveRoleBless(*hero);
}
