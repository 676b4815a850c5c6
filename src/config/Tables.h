// The configuration table set: the 25 tables, built once, in their fixed load order, from the
// JSON resources a loader gives by file name (the table's class name in lower case).
//
// Contract:
// - The constructor reads the files one after the other; each table is complete before the
//   next file is read. Any failure (a missing or unreadable file, a refused row, a duplicate
//   key) ends the construction with that error, after the file name has been put in front of
//   its message ("tbskill: row 3 (id "s1"): effect[1].rate: ..."); nothing of the set survives.
// - Each table is reached by the accessor of its class name; nothing changes a table afterwards.
// - The rows refer to no other table, so there is no resolve pass, and no row field is
//   translated.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/JsonNode.h"
#include "config/TableTypes.h"

namespace QuarnConfig {

class Tables {
public:
    // Gives the parsed root of a table file, by file name ("tbskill"); raises when it cannot.
    using Loader = std::function<JsonNode(const std::string& fileName)>;

    explicit Tables(const Loader& loader);
    ~Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // "TbSkill" gives "tbskill".
    static std::string FileNameOf(std::string_view tableName);

    const QuarnConfig::TbBattleEvent& TbBattleEvent() const { return *_tbBattleEvent; }
    const QuarnConfig::TbBattleEventOption& TbBattleEventOption() const {
        return *_tbBattleEventOption;
    }
    const QuarnConfig::TbEquip& TbEquip() const { return *_tbEquip; }
    const QuarnConfig::TbEquipAttributes& TbEquipAttributes() const { return *_tbEquipAttributes; }
    const QuarnConfig::TbGift& TbGift() const { return *_tbGift; }
    const QuarnConfig::TbItemType& TbItemType() const { return *_tbItemType; }
    const QuarnConfig::TbGenerateMonster& TbGenerateMonster() const { return *_tbGenerateMonster; }
    const QuarnConfig::TbMonster& TbMonster() const { return *_tbMonster; }
    const QuarnConfig::TbMonsterSkill& TbMonsterSkill() const { return *_tbMonsterSkill; }
    const QuarnConfig::TbLevel& TbLevel() const { return *_tbLevel; }
    const QuarnConfig::TbLevelShop& TbLevelShop() const { return *_tbLevelShop; }
    const QuarnConfig::TbMLAgentAction& TbMLAgentAction() const { return *_tbMLAgentAction; }
    const QuarnConfig::TbMonsterEliteUp& TbMonsterEliteUp() const { return *_tbMonsterEliteUp; }
    const QuarnConfig::TbGene& TbGene() const { return *_tbGene; }
    const QuarnConfig::TbGenealogy& TbGenealogy() const { return *_tbGenealogy; }
    const QuarnConfig::TbSkill& TbSkill() const { return *_tbSkill; }
    const QuarnConfig::TbState& TbState() const { return *_tbState; }
    const QuarnConfig::TbBless& TbBless() const { return *_tbBless; }
    const QuarnConfig::TbCard& TbCard() const { return *_tbCard; }
    const QuarnConfig::TbCardCompose& TbCardCompose() const { return *_tbCardCompose; }
    const QuarnConfig::TbCardPackage& TbCardPackage() const { return *_tbCardPackage; }
    const QuarnConfig::TbCardRarity& TbCardRarity() const { return *_tbCardRarity; }
    const QuarnConfig::TbGenerateRole& TbGenerateRole() const { return *_tbGenerateRole; }
    const QuarnConfig::TbGenerateName& TbGenerateName() const { return *_tbGenerateName; }
    const QuarnConfig::TbStore& TbStore() const { return *_tbStore; }

private:
    std::unique_ptr<QuarnConfig::TbBattleEvent> _tbBattleEvent;
    std::unique_ptr<QuarnConfig::TbBattleEventOption> _tbBattleEventOption;
    std::unique_ptr<QuarnConfig::TbEquip> _tbEquip;
    std::unique_ptr<QuarnConfig::TbEquipAttributes> _tbEquipAttributes;
    std::unique_ptr<QuarnConfig::TbGift> _tbGift;
    std::unique_ptr<QuarnConfig::TbItemType> _tbItemType;
    std::unique_ptr<QuarnConfig::TbGenerateMonster> _tbGenerateMonster;
    std::unique_ptr<QuarnConfig::TbMonster> _tbMonster;
    std::unique_ptr<QuarnConfig::TbMonsterSkill> _tbMonsterSkill;
    std::unique_ptr<QuarnConfig::TbLevel> _tbLevel;
    std::unique_ptr<QuarnConfig::TbLevelShop> _tbLevelShop;
    std::unique_ptr<QuarnConfig::TbMLAgentAction> _tbMLAgentAction;
    std::unique_ptr<QuarnConfig::TbMonsterEliteUp> _tbMonsterEliteUp;
    std::unique_ptr<QuarnConfig::TbGene> _tbGene;
    std::unique_ptr<QuarnConfig::TbGenealogy> _tbGenealogy;
    std::unique_ptr<QuarnConfig::TbSkill> _tbSkill;
    std::unique_ptr<QuarnConfig::TbState> _tbState;
    std::unique_ptr<QuarnConfig::TbBless> _tbBless;
    std::unique_ptr<QuarnConfig::TbCard> _tbCard;
    std::unique_ptr<QuarnConfig::TbCardCompose> _tbCardCompose;
    std::unique_ptr<QuarnConfig::TbCardPackage> _tbCardPackage;
    std::unique_ptr<QuarnConfig::TbCardRarity> _tbCardRarity;
    std::unique_ptr<QuarnConfig::TbGenerateRole> _tbGenerateRole;
    std::unique_ptr<QuarnConfig::TbGenerateName> _tbGenerateName;
    std::unique_ptr<QuarnConfig::TbStore> _tbStore;
};

}  // namespace QuarnConfig
