// The battle system's attribute changes reach the hero record (role 1) and nothing else.
#include <gtest/gtest.h>

#include <memory>

#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/Role.h"
#include "run/BattleSystem.h"

namespace {

using Server::DataMgr;
using Server::Role;

// Each test builds a battle system over freshly reset stores and calls its add and remove methods
// with a numeric type and a float amount, then reads the shared role records back. Global::Cfg is
// a raw pointer to the fixture's own config, so it is set before the battle system is built and
// cleared before the config is destroyed.
class BattleSystemAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        _battle = std::make_unique<BattleSystem>();
    }
    void TearDown() override {
        Global::Cfg = nullptr;
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
    }

    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
    std::unique_ptr<BattleSystem> _battle;
};

TEST_F(BattleSystemAttributesTest, AttributeChangesReachTheHeroRecordOnly) {
    auto hero = std::make_shared<Role>();
    hero->HpMax = 100;
    auto boss = std::make_shared<Role>();
    DataMgr::SetValue<Role>(1, hero);
    DataMgr::SetValue<Role>(3, boss);

    // The amount loses its fraction before it meets the integer HpMax: 100 + 25 = 125, then 125 -
    // 5 = 120. Type 8 goes to a float field and keeps 0.05.
    _battle->AddRoleAttributes(2, 25.9f);
    _battle->AddRoleAttributes(8, 0.05f);
    EXPECT_EQ(hero->HpMax, 125);
    EXPECT_FLOAT_EQ(hero->Cr, 0.05f);
    _battle->RemoveRoleAttributes(2, 5.5f);
    EXPECT_EQ(hero->HpMax, 120);

    // A copy of the whole record catches a stray write to any compared field.
    const Role before = *hero;
    _battle->AddRoleAttributes(31, 7.0f);
    _battle->RemoveRoleAttributes(0, 7.0f);
    EXPECT_EQ(*hero, before) << "an unknown type changes nothing";
    EXPECT_EQ(*boss, Role());

    DataMgr::ResetForTests();
    _battle->AddRoleAttributes(2, 1.0f);
    EXPECT_EQ(DataMgr::Get<Role>(1), nullptr) << "no hero: nothing to change";
}

}  // namespace
