// Developer scaffolding placed in a battle scene: each action reads the fields as they are when it
// runs and goes through the same operations the game uses. Only in debug builds.
//
// The panel actions (skill effect, stop attack) do nothing while BattlePanel is unset, which
// nothing in the program does; the relic, level, command, skill and equipment actions work on
// the stored run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/CampType.h"
#include "battle/PropertyId.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

class UIBattlePanel;

class BattleTest : public platform::Behaviour {
public:
    static UIBattlePanel* BattlePanel;

    CampType camp = CampType::Player;
    std::int32_t index = 2;
    std::int32_t skillId = 0;
    Battle::PropertyId setPropertyId{};
    std::int32_t setPropertyValue = 0;
    bool isStopAttack = false;
    std::int32_t replaceSkillIndex = 0;
    std::int32_t replaceSkillId = 0;
    std::int32_t currentSeniority = 0;
    std::int32_t levelId = 0;
    std::int32_t testChangeLevel = 0;
    std::string commandLineArgs;
    std::int32_t changeSkillId = 0;
    std::int32_t changeSkillIndex = 0;
    std::int32_t changeSkillLevel = 1;
    std::int32_t buffId = 0;
    std::int32_t testChangeEquipId = 0;
    std::vector<platform::GameObject*> shakeGos;
    float strength = 1.0f;
    std::int32_t vibrato = 10;
    float randomness = 90.0f;
    std::int32_t testSort = 0;

    void PlaySkillEffect();
    void SetPlayerProperty();
    void TestStopAttack();
    void ReplacePlayerSkill();
    void TestRelics();
    void TestChangeRelicsLevel();
    void TestNewRelics();
    void TestChangeLevel();
    void TestCommandLine();
    void TestChangeSkill();
    void TestAddBuff();
    void TestChangeEquip();
    void TestShake();
    void TestSort();
};
