// Fixture of the skill tests: an asset folder of the test's own with CfgSkill rows and behaviour
// assets written by the test, and the buff assets of freezing, silence and stunning.
#pragma once

#include <string>
#include <vector>

#include "BattleFixture.h"

class SkillTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseAssetFolder();
        for (int id : {12001, 12002, 12003, 12004, 12005}) {
            WriteAsset("Buffs/" + std::to_string(id) + ".json",
                       R"({"triggerTiming": "Immediate"})");
        }
    }

    struct Row {
        int id;
        int mp = 0;
        int cd = 0;
        int quality = 2;
        float upgradeReCdRate = 0.0f;
        std::vector<float> args = {};
        std::vector<float> upgradeArgRate = {};
    };

    // Writes the rows as the line-per-record file of CfgSkill.
    static void WriteRows(const std::vector<Row>& rows) {
        std::string text;
        for (const Row& row : rows) {
            text += std::to_string(row.id) + R"(={"id": )" + std::to_string(row.id) +
                    R"(, "name": "skill)" + std::to_string(row.id) + R"(", "quality": )" +
                    std::to_string(row.quality) + R"(, "mp": )" +
                    std::to_string(row.mp) + R"(, "cd": )" + std::to_string(row.cd) +
                    R"(, "upgrade_re_cd_rate": )" + std::to_string(row.upgradeReCdRate) +
                    R"(, "isUpgrade": )" + (row.upgradeArgRate.empty() ? "false" : "true") +
                    R"(, "args": )" + List(row.args) + R"(, "upgradeArgRate": )" +
                    List(row.upgradeArgRate) + "}\n";
        }
        WriteAsset("TextAsset/Config/CfgSkill.txt", text);
    }

    static void WriteSkill(int id, const std::string& json) {
        WriteAsset("Skill/" + std::to_string(id) + ".json", json);
    }

    // A row and an asset at once.
    static void WriteSkill(const Row& row, const std::string& json, std::vector<Row>& rows) {
        rows.push_back(row);
        WriteSkill(row.id, json);
    }

    // The damages the view heard, as amounts.
    std::vector<int32_t> Damages() const {
        std::vector<int32_t> amounts;
        for (const DamageInfo& damage : view.damages) amounts.push_back(damage.Damage);
        return amounts;
    }

    // The view lowers the HP of every damaged unit, as the battle screen does for the hero.
    void ViewLowersHp() {
        view.onDamage = [](const DamageInfo& record) {
            record.DmgUnit->AddProperty(Battle::PropertyId::HP, -static_cast<float>(record.Damage));
        };
    }

private:
    static std::string List(const std::vector<float>& values) {
        std::string text = "[";
        for (size_t i = 0; i < values.size(); ++i) {
            text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
        }
        return text + "]";
    }
};
