/*
 * Offers battle test actions that take their input from the object's fields, such as camp, index
 * and skillId, instead of parameters. Set the fields first, then call the action; it passes them
 * to the battle panel, the battle system or the data interfaces. Actions that need the panel, the
 * battle system or a config row do nothing when it is absent.
 */
#include "screens/debug/BattleTest.h"

#include <memory>

#include "battle/CommandHelper.h"
#include "battle/IUnit.h"
#include "config/CfgEquip.h"
#include "config/CfgSkill.h"
#include "config/ConfigManager.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PlayerInterface.h"
#include "data/Relics.h"
#include "data/RelicsInterface.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"
#include "run/BattleSystem.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/debug/SortHelper.h"

UIBattlePanel* BattleTest::BattlePanel = nullptr;

namespace {

// The battle panel's own operations, where the panel offers them.
template <typename Panel>
void ShowSkillEffectOn(Panel* panel, CampType camp, std::int32_t index, std::int32_t skillId) {
    // Compiled in only when the panel type has this member; otherwise the body is empty. The check
    // works because Panel is a template parameter: in an ordinary function the missing member
    // would be a compile error.
    if constexpr (requires { panel->ShowSkillEffect(camp, index, skillId); })
        panel->ShowSkillEffect(camp, index, skillId);
}

template <typename Panel>
void SetAttackBehaviorOn(Panel* panel, CampType camp, std::int32_t index, bool stop) {
    if constexpr (requires { panel->SetAttackBehavior(camp, index, stop); })
        panel->SetAttackBehavior(camp, index, stop);
}

}  // namespace

void BattleTest::PlaySkillEffect() {
    if (BattlePanel != nullptr)
        ShowSkillEffectOn(BattlePanel, camp, index, skillId);
}

void BattleTest::SetPlayerProperty() {
    if (Global::BattleSys == nullptr)
        return;
    if (IUnit* hero = Global::BattleSys->Player())
        hero->SetProperty(setPropertyId, static_cast<float>(setPropertyValue));
}

void BattleTest::TestStopAttack() {
    if (BattlePanel != nullptr)
        SetAttackBehaviorOn(BattlePanel, camp, index, isStopAttack);
}

void BattleTest::ReplacePlayerSkill() {
    // The id is checked against the skill table first, so an unknown one never reaches the battle
    // system.
    if (Global::BattleSys == nullptr || ConfigManager::GetCfg<CfgSkill>(replaceSkillId, true) == nullptr)
        return;
    Global::BattleSys->ReplacePlayerSkill(replaceSkillId, replaceSkillIndex, 1);
}

void BattleTest::TestRelics() {
    // Only a match is logged; silence means no relic fits this seniority and level.
    if (RelicsInterface::GetRelicsByLevel(currentSeniority, levelId) != nullptr)
        platform::Log::Info("has relics");
}

void BattleTest::TestChangeRelicsLevel() {
    const auto all = Server::DataMgr::GetAll<Server::Relics>();
    if (!all || all->empty() || all->front() == nullptr)
        return;
    // The shared record itself is changed, with no save call here; these are the two values
    // TestRelics searches by.
    const std::shared_ptr<Server::Relics>& first = all->front();
    first->seniority = currentSeniority;
    first->deadLevel = levelId;
}

void BattleTest::TestNewRelics() {
    auto relics = std::make_shared<Server::Relics>();
    // A relic is kept only for a positive seniority, so currentSeniority must be above 0 here.
    relics->seniority = currentSeniority;
    relics->deadLevel = levelId;
    relics->gold = 123;
    relics->skillId = 11001;
    relics->skillLevel = 1;
    relics->roleName = "test new relics";
    RelicsInterface::Save(relics);
}

void BattleTest::TestChangeLevel() {
    PlayerInterface::SetLevel(testChangeLevel);
}

void BattleTest::TestCommandLine() {
    BattleSystem* battle = Global::BattleSys;
    if (battle == nullptr)
        return;
    CommandHelper::Execute(battle->Battlefield(), battle->Player(), commandLineArgs);
    // Sent after the command so that listeners see the state the command left.
    EventDispatcher::Broadcast<EventsType::OnRefreshRoleSkeleton>();
}

void BattleTest::TestChangeSkill() {
    RoleInterface::ReplaceSkill(changeSkillId, changeSkillIndex, changeSkillLevel);
}

void BattleTest::TestAddBuff() {}

void BattleTest::TestChangeEquip() {
    const CfgEquip* equip = ConfigManager::GetCfg<CfgEquip>(testChangeEquipId, true);
    // The slot comes from the piece's own equipType, so only the id has to be set.
    if (equip != nullptr)
        RoleInterface::ChangeEquip(equip->equipType, equip->id);
}

void BattleTest::TestShake() {
    for (platform::GameObject* go : shakeGos) {
        // The same strength on all three axes for half a second: 10 gives (10, 10, 10).
        if (go != nullptr)
            platform::Tweens::ShakePosition(go->GetTransform(), 0.5f,
                                            platform::Vector3(strength, strength, strength),
                                            vibrato, randomness, false, true);
    }
}

void BattleTest::TestSort() {
    Common::SortHelper::TestQuick();
}
