// Fixture of the trigger-rule tests: the skill fixture with the player-data store reset (rules pay
// gold into it), a round started, and helpers to read gold and to deal a damage between units.
#pragma once

#include <cstdint>

#include "SkillFixture.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"

class RuleTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        ResetDataForTests();
    }
    void TearDown() override {
        ResetDataForTests();
        SkillTest::TearDown();
    }
    static int32_t Gold() { return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold); }
    // Damages the view heard that hit the unit, as amounts.
    std::vector<int32_t> DamagesTo(const IUnit& unit) const {
        std::vector<int32_t> amounts;
        for (const DamageInfo& damage : view.damages) {
            if (damage.DmgUnit == &unit)
                amounts.push_back(damage.Damage);
        }
        return amounts;
    }
};
