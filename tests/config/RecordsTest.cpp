// Every record type reads a fully populated row, prints the debug text its fields give, and
// carries its type id; every key of every row is required and kind-tested; extra keys are
// ignored. Then the record-specific cases of the content format.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/BattleEvent.h"
#include "config/BattleEventOption.h"
#include "config/BattleLootItem.h"
#include "config/Bless.h"
#include "config/Card.h"
#include "config/CardCompose.h"
#include "config/CardPackage.h"
#include "config/CardRarity.h"
#include "config/ConfigFormatError.h"
#include "config/Equip.h"
#include "config/EquipAttributes.h"
#include "config/Gene.h"
#include "config/Genealogy.h"
#include "config/GenerateMonster.h"
#include "config/GenerateName.h"
#include "config/GenerateRole.h"
#include "config/Gift.h"
#include "config/ItemType.h"
#include "config/KeyValue.h"
#include "config/KeyValueIntStr.h"
#include "config/Level.h"
#include "config/LevelShop.h"
#include "config/LootItem.h"
#include "config/MLAgentAction.h"
#include "config/Monster.h"
#include "config/MonsterEliteUp.h"
#include "config/MonsterSkill.h"
#include "config/ParseJson.h"
#include "config/PointWeight.h"
#include "config/RNDFloat.h"
#include "config/ShopProduct.h"
#include "config/Skill.h"
#include "config/SkillEffect.h"
#include "config/SkillTrigger.h"
#include "config/State.h"
#include "config/Store.h"
#include "config/TypeWithCount.h"
#include "config/UIInfo.h"

namespace {

using namespace QuarnConfig;

// One row of the table that drives the tests below. It erases the concrete record type: the reader
// is wrapped to return a ConfigRecord pointer and the class's TypeId is copied out as a number, so
// one vector holds all the record types and one loop can check them.
struct RecordCase {
    // Lookup key for Named, which returns the first match, so two cases must not share a name. It
    // also labels failures through SCOPED_TRACE.
    std::string name;
    // Written by hand, so it checks the code instead of echoing it. Each step is h = h * 31 +
    // character, kept to 32 signed bits. "Card" (67, 97, 114, 100) goes 67, 2174, 67508, 2092848.
    // Longer names wrap: "LootItem" ends at 2325513723 unsigned, which is -1969453573 signed.
    std::int32_t expectedTypeId;
    // Case fills this from R::TypeId, because R is no longer known once the case sits in the
    // table.
    std::int32_t classTypeId;
    // Kept as text, not as a parsed node: a test parses its own copy and may edit it without
    // touching what the other tests see.
    std::string json;
    // Compared as a whole with ToString, so it must match to the character, including the space
    // after the opening brace and the comma after the last field.
    std::string text;
    // Takes the parsed row and hands ownership of the new record to the caller. A malformed row
    // leaves here as an exception, which FailureOf turns into text.
    std::function<std::unique_ptr<ConfigRecord>(const JsonNode&)> read;
};

// R is deduced from the return type of the reader, so the reader and R::TypeId come from the same
// class and a table entry can't pair one class's reader with another's id. Deduction needs an
// exact match: the function must take a const JsonNode& and return std::unique_ptr<R>.
template <typename R>
RecordCase Case(std::unique_ptr<R> (*deserialize)(const JsonNode&), std::string name,
                std::int32_t typeId, std::string json, std::string text) {
    // The values are matched to the members by position. The two ids share a type, as do the three
    // strings, so a swap would still compile; keep this order in step with the struct.
    return RecordCase{std::move(name),
                      typeId,
                      R::TypeId,
                      std::move(json),
                      std::move(text),
                      [deserialize](const JsonNode& row) -> std::unique_ptr<ConfigRecord> {
                          // The function pointer is captured by value, so the wrapper stays valid
                          // after Case returns. The declared return type makes this line convert
                          // unique_ptr<R> to unique_ptr<ConfigRecord>, which compiles only when R
                          // derives from ConfigRecord.
                          return deserialize(row);
                      }};
}

// Type ids are the class names' string hashes, worked out apart from the code.
const std::vector<RecordCase>& Cases() {
    // Built once, on the first call, then shared. The rows are raw strings, so a backslash pair
    // there reaches the parser as two characters and JSON reduces it to one; the expected text is
    // an ordinary literal, where C++ makes the same reduction. Both sides of a "des" field thus
    // hold a backslash and an n, not a line break. The texts also fix how values print: booleans
    // as True and False, an empty string as nothing after the colon, an empty list as [], and a
    // nested record as its own full text.
    static const std::vector<RecordCase> cases = {
        Case(&LootItem::DeserializeLootItem, "LootItem", -1969453573,
             R"json({
                "weight": 10,
                "id": "c1"
            })json",
             "{ \n"
             "weight:10,\n"
             "id:c1,\n"
             "}"),
        Case(&PointWeight::DeserializePointWeight, "PointWeight", 2024521736,
             R"json({
                "weight": 30,
                "key": 2,
                "point": 5
            })json",
             "{ \n"
             "weight:30,\n"
             "key:2,\n"
             "point:5,\n"
             "}"),
        Case(&KeyValue::DeserializeKeyValue, "KeyValue", 556894834,
             R"json({
                "key": 7,
                "value": 1.5
            })json",
             "{ \n"
             "key:7,\n"
             "value:1.5,\n"
             "}"),
        Case(&KeyValueIntStr::DeserializeKeyValueIntStr, "KeyValueIntStr", -440513324,
             R"json({
                "key": 1,
                "value": "elite_1"
            })json",
             "{ \n"
             "key:1,\n"
             "value:elite_1,\n"
             "}"),
        Case(&RNDFloat::DeserializeRNDFloat, "RNDFloat", -597874252,
             R"json({
                "min": 0.8,
                "max": 1.25
            })json",
             "{ \n"
             "min:0.8,\n"
             "max:1.25,\n"
             "}"),
        Case(&TypeWithCount::DeserializeTypeWithCount, "TypeWithCount", 390692271,
             R"json({
                "target": 2,
                "target_state": "less_hp",
                "count": 3
            })json",
             "{ \n"
             "target:2,\n"
             "target_state:less_hp,\n"
             "count:3,\n"
             "}"),
        Case(&UIInfo::DeserializeUIInfo, "UIInfo", -1791788702,
             R"json({
                "name": "火焰之心",
                "des": "攻击力提升\\n持续三回合",
                "icon_path": "card_fire"
            })json",
             "{ \n"
             "name:火焰之心,\n"
             "des:攻击力提升\\n持续三回合,\n"
             "icon_path:card_fire,\n"
             "}"),
        Case(&Skill::DeserializeSkill, "Skill", 79944241,
             R"json({
                "id": "skill_fire",
                "group_skill": ["skill_burn", "skill_smoke"],
                "des": "造成火焰伤害",
                "is_passive": 1,
                "cooldown": 2.5,
                "passive_lifetime": 30,
                "passive_lifecount": 3,
                "rare": 4,
                "use_point": true,
                "slot_point": 2,
                "slot_weight": 15,
                "trigger": [{"trigger": "on_hit", "rate": 50, "condition": "owner.hp>0"}, {"trigger": "on_round_start", "rate": 100, "condition": ""}],
                "effect": [{"type": "add,Gold", "search_target": {"target": 1, "target_state": "all", "count": 1}, "value": "10", "life_time": 0.5, "time_stackable": false, "reset_time_on_add": true, "state_id": "burn", "state_count": "2", "max_layer": 5}]
            })json",
             "{ \n"
             "id:skill_fire,\n"
             "group_skill:[skill_burn,skill_smoke],\n"
             "des:造成火焰伤害,\n"
             "is_passive:1,\n"
             "cooldown:2.5,\n"
             "passive_lifetime:30,\n"
             "passive_lifecount:3,\n"
             "rare:4,\n"
             "use_point:True,\n"
             "slot_point:2,\n"
             "slot_weight:15,\n"
             "trigger:[{ \n"
             "trigger:on_hit,\n"
             "rate:50,\n"
             "condition:owner.hp>0,\n"
             "},{ \n"
             "trigger:on_round_start,\n"
             "rate:100,\n"
             "condition:,\n"
             "}],\n"
             "effect:[{ \n"
             "type:add,Gold,\n"
             "search_target:{ \n"
             "target:1,\n"
             "target_state:all,\n"
             "count:1,\n"
             "},\n"
             "value:10,\n"
             "life_time:0.5,\n"
             "time_stackable:False,\n"
             "reset_time_on_add:True,\n"
             "state_id:burn,\n"
             "state_count:2,\n"
             "max_layer:5,\n"
             "}],\n"
             "}"),
        Case(&SkillTrigger::DeserializeSkillTrigger, "SkillTrigger", 1882745415,
             R"json({
                "trigger": "on_normal_attack",
                "rate": 25,
                "condition": "target.hp<0.5"
            })json",
             "{ \n"
             "trigger:on_normal_attack,\n"
             "rate:25,\n"
             "condition:target.hp<0.5,\n"
             "}"),
        Case(&SkillEffect::DeserializeSkillEffect, "SkillEffect", -795519198,
             R"json({
                "type": "new_card",
                "search_target": {"target": 2, "target_state": "less_hp", "count": 3},
                "value": "card_10005",
                "life_time": 1,
                "time_stackable": true,
                "reset_time_on_add": false,
                "state_id": "",
                "state_count": "1",
                "max_layer": 0
            })json",
             "{ \n"
             "type:new_card,\n"
             "search_target:{ \n"
             "target:2,\n"
             "target_state:less_hp,\n"
             "count:3,\n"
             "},\n"
             "value:card_10005,\n"
             "life_time:1,\n"
             "time_stackable:True,\n"
             "reset_time_on_add:False,\n"
             "state_id:,\n"
             "state_count:1,\n"
             "max_layer:0,\n"
             "}"),
        Case(&State::DeserializeState, "State", 80204913,
             R"json({
                "id": "state_burn",
                "img": "burn_icon",
                "max_layer": 9
            })json",
             "{ \n"
             "id:state_burn,\n"
             "img:burn_icon,\n"
             "max_layer:9,\n"
             "}"),
        Case(&Monster::DeserializeMonster, "Monster", -1393696838,
             R"json({
                "id": "m_red_1",
                "name": "赤鬼",
                "melee": 1,
                "raceType": 0,
                "raceSkillId": 3,
                "skillId": -1,
                "size": 2
            })json",
             "{ \n"
             "id:m_red_1,\n"
             "name:赤鬼,\n"
             "melee:1,\n"
             "raceType:0,\n"
             "raceSkillId:3,\n"
             "skillId:-1,\n"
             "size:2,\n"
             "}"),
        Case(&MonsterSkill::DeserializeMonsterSkill, "MonsterSkill", 705609399,
             R"json({
                "id": 301,
                "name": "怒吼"
            })json",
             "{ \n"
             "id:301,\n"
             "name:怒吼,\n"
             "}"),
        Case(&MonsterEliteUp::DeserializeMonsterEliteUp, "MonsterEliteUp", -25486476,
             R"json({
                "id": "elite_2",
                "HpMultiply": 1.5,
                "AttackMultiply": 1.2,
                "AttackSpeedMultiply": 1.1
            })json",
             "{ \n"
             "id:elite_2,\n"
             "HpMultiply:1.5,\n"
             "AttackMultiply:1.2,\n"
             "AttackSpeedMultiply:1.1,\n"
             "}"),
        Case(&GenerateMonster::DeserializeGenerateMonster, "GenerateMonster", 1127244933,
             R"json({
                "id": "12",
                "type": 0,
                "weight": 40,
                "HpMultiply": 1,
                "AttackMultiply": 0.75,
                "AttackSpeedMultiply": 1.05,
                "meleeNumber": 2,
                "remotelyNumber": 3,
                "LootItems": [{"id": "p1", "rate": 30, "count": 1}, {"id": "p2", "rate": 5, "count": 2}]
            })json",
             "{ \n"
             "id:12,\n"
             "type:0,\n"
             "weight:40,\n"
             "HpMultiply:1,\n"
             "AttackMultiply:0.75,\n"
             "AttackSpeedMultiply:1.05,\n"
             "meleeNumber:2,\n"
             "remotelyNumber:3,\n"
             "LootItems:[{ \n"
             "id:p1,\n"
             "rate:30,\n"
             "count:1,\n"
             "},{ \n"
             "id:p2,\n"
             "rate:5,\n"
             "count:2,\n"
             "}],\n"
             "}"),
        Case(&Level::DeserializeLevel, "Level", 73313124,
             R"json({
                "Layer": 3,
                "Hp": 120,
                "Attack": 14,
                "AttackSpeed": 0.9,
                "ShopId": "shop_1",
                "LootGoldMin": 10,
                "LootGoldMax": 11,
                "LootItems": [{"id": "p3", "rate": 100, "count": 1}]
            })json",
             "{ \n"
             "Layer:3,\n"
             "Hp:120,\n"
             "Attack:14,\n"
             "AttackSpeed:0.9,\n"
             "ShopId:shop_1,\n"
             "LootGoldMin:10,\n"
             "LootGoldMax:11,\n"
             "LootItems:[{ \n"
             "id:p3,\n"
             "rate:100,\n"
             "count:1,\n"
             "}],\n"
             "}"),
        Case(&LevelShop::DeserializeLevelShop, "LevelShop", 347711610,
             R"json({
                "id": "shop_1",
                "shopType": "battle",
                "product": [{"name": "神秘技能", "price": 0, "type": 0, "items": [{"weight": 1, "id": "skill_fire"}, {"weight": 3, "id": "skill_ice"}]}]
            })json",
             "{ \n"
             "id:shop_1,\n"
             "shopType:battle,\n"
             "product:[{ \n"
             "name:神秘技能,\n"
             "price:0,\n"
             "type:0,\n"
             "items:[{ \n"
             "weight:1,\n"
             "id:skill_fire,\n"
             "},{ \n"
             "weight:3,\n"
             "id:skill_ice,\n"
             "}],\n"
             "}],\n"
             "}"),
        Case(&ShopProduct::DeserializeShopProduct, "ShopProduct", -1863184135,
             R"json({
                "name": "金币袋",
                "price": 25,
                "type": 7,
                "items": [{"weight": 2, "id": "50"}]
            })json",
             "{ \n"
             "name:金币袋,\n"
             "price:25,\n"
             "type:7,\n"
             "items:[{ \n"
             "weight:2,\n"
             "id:50,\n"
             "}],\n"
             "}"),
        Case(&BattleLootItem::DeserializeBattleLootItem, "BattleLootItem", -1484035373,
             R"json({
                "id": "p9",
                "rate": 60,
                "count": 4
            })json",
             "{ \n"
             "id:p9,\n"
             "rate:60,\n"
             "count:4,\n"
             "}"),
        Case(&MLAgentAction::DeserializeMLAgentAction, "MLAgentAction", -1402189188,
             R"json({
                "id": "elite_action",
                "table_name": "TbMonsterEliteUp",
                "action_values": [{"key": 0, "value": ""}, {"key": 1, "value": "elite_1"}]
            })json",
             "{ \n"
             "id:elite_action,\n"
             "table_name:TbMonsterEliteUp,\n"
             "action_values:[{ \n"
             "key:0,\n"
             "value:,\n"
             "},{ \n"
             "key:1,\n"
             "value:elite_1,\n"
             "}],\n"
             "}"),
        Case(&Card::DeserializeCard, "Card", 2092848,
             R"json({
                "id": "card_10005",
                "rare": 2,
                "has_star": true,
                "ui_info": {"name": "火焰之心", "des": "攻击力提升\\n持续三回合", "icon_path": "card_fire"},
                "price": 8,
                "slot_point": 3,
                "skill": ["skill_fire"],
                "weapon": "equip_sword",
                "loot_bless": [{"weight": 5, "id": "bless_1"}]
            })json",
             "{ \n"
             "id:card_10005,\n"
             "rare:2,\n"
             "has_star:True,\n"
             "ui_info:{ \n"
             "name:火焰之心,\n"
             "des:攻击力提升\\n持续三回合,\n"
             "icon_path:card_fire,\n"
             "},\n"
             "price:8,\n"
             "slot_point:3,\n"
             "skill:[skill_fire],\n"
             "weapon:equip_sword,\n"
             "loot_bless:[{ \n"
             "weight:5,\n"
             "id:bless_1,\n"
             "}],\n"
             "}"),
        Case(&CardPackage::DeserializeCardPackage, "CardPackage", 1429956342,
             R"json({
                "id": "p1",
                "des": "新手卡包",
                "reward_times": 3,
                "loot_list": [{"weight": 6, "id": "card_1"}, {"weight": 1, "id": "p2"}]
            })json",
             "{ \n"
             "id:p1,\n"
             "des:新手卡包,\n"
             "reward_times:3,\n"
             "loot_list:[{ \n"
             "weight:6,\n"
             "id:card_1,\n"
             "},{ \n"
             "weight:1,\n"
             "id:p2,\n"
             "}],\n"
             "}"),
        Case(&CardCompose::DeserializeCardCompose, "CardCompose", -1107450814,
             R"json({
                "id": 4,
                "result": "card_3",
                "cards": ["card_1", "card_2"]
            })json",
             "{ \n"
             "id:4,\n"
             "result:card_3,\n"
             "cards:[card_1,card_2],\n"
             "}"),
        Case(&CardRarity::DeserializeCardRarity, "CardRarity", -1697283845,
             R"json({
                "id": 2,
                "slot_point": {"weight": 20, "key": 1, "point": 4}
            })json",
             "{ \n"
             "id:2,\n"
             "slot_point:{ \n"
             "weight:20,\n"
             "key:1,\n"
             "point:4,\n"
             "},\n"
             "}"),
        Case(&Bless::DeserializeBless, "Bless", 64270555,
             R"json({
                "id": "bless_1",
                "rare": 3,
                "ui_info": {"name": "火焰之心", "des": "攻击力提升\\n持续三回合", "icon_path": "card_fire"},
                "skill": ["skill_a", "skill_b"],
                "story": "祖先的庇佑"
            })json",
             "{ \n"
             "id:bless_1,\n"
             "rare:3,\n"
             "ui_info:{ \n"
             "name:火焰之心,\n"
             "des:攻击力提升\\n持续三回合,\n"
             "icon_path:card_fire,\n"
             "},\n"
             "skill:[skill_a,skill_b],\n"
             "story:祖先的庇佑,\n"
             "}"),
        Case(&Gene::DeserializeGene, "Gene", 2215733,
             R"json({
                "id": "gene_str",
                "ui_info": {"name": "火焰之心", "des": "攻击力提升\\n持续三回合", "icon_path": "card_fire"},
                "page": 1,
                "ladder": 5,
                "isDominant": false,
                "price": 20,
                "skill": [],
                "upGrade": 0.5,
                "bindId": ["gene_a"],
                "typeId": [1, 2.5],
                "advanced": [0.5, 1, 2.25]
            })json",
             "{ \n"
             "id:gene_str,\n"
             "ui_info:{ \n"
             "name:火焰之心,\n"
             "des:攻击力提升\\n持续三回合,\n"
             "icon_path:card_fire,\n"
             "},\n"
             "page:1,\n"
             "ladder:5,\n"
             "isDominant:False,\n"
             "price:20,\n"
             "skill:[],\n"
             "upGrade:0.5,\n"
             "bindId:[gene_a],\n"
             "typeId:[1,2],\n"
             "advanced:[0.5,1,2.25],\n"
             "}"),
        Case(&Genealogy::DeserializeGenealogy, "Genealogy", -2019420287,
             R"json({
                "id": 8,
                "name": "贤内助",
                "content": "生命提升",
                "value": 0.05
            })json",
             "{ \n"
             "id:8,\n"
             "name:贤内助,\n"
             "content:生命提升,\n"
             "value:0.05,\n"
             "}"),
        Case(&GenerateRole::DeserializeGenerateRole, "GenerateRole", 1882758059,
             R"json({
                "id": "1",
                "hp": {"min": 90, "max": 110},
                "attack": {"min": 9, "max": 12},
                "attack_speed": {"min": 0.8, "max": 1.2},
                "defence": {"min": 1, "max": 3},
                "crit": {"min": 0.05, "max": 0.1},
                "crit_damage": {"min": 1.5, "max": 2}
            })json",
             "{ \n"
             "id:1,\n"
             "hp:{ \n"
             "min:90,\n"
             "max:110,\n"
             "},\n"
             "attack:{ \n"
             "min:9,\n"
             "max:12,\n"
             "},\n"
             "attack_speed:{ \n"
             "min:0.8,\n"
             "max:1.2,\n"
             "},\n"
             "defence:{ \n"
             "min:1,\n"
             "max:3,\n"
             "},\n"
             "crit:{ \n"
             "min:0.05,\n"
             "max:0.1,\n"
             "},\n"
             "crit_damage:{ \n"
             "min:1.5,\n"
             "max:2,\n"
             "},\n"
             "}"),
        Case(&GenerateName::DeserializeGenerateName, "GenerateName", 1882625472,
             R"json({
                "id": 17,
                "female": "婉儿",
                "male": "子轩"
            })json",
             "{ \n"
             "id:17,\n"
             "female:婉儿,\n"
             "male:子轩,\n"
             "}"),
        Case(&Equip::DeserializeEquip, "Equip", 67205136,
             R"json({
                "id": "equip_sword",
                "ui_info": {"name": "火焰之心", "des": "攻击力提升\\n持续三回合", "icon_path": "card_fire"},
                "weaponsType": 1,
                "equipType": 0,
                "rarity": 2,
                "path": "Equip/sword",
                "price": 30,
                "skill": ["skill_cut"],
                "story": "一把旧剑",
                "effectText": "",
                "attributes": [{"key": 1, "value": 12}, {"key": 5, "value": 0.2}]
            })json",
             "{ \n"
             "id:equip_sword,\n"
             "ui_info:{ \n"
             "name:火焰之心,\n"
             "des:攻击力提升\\n持续三回合,\n"
             "icon_path:card_fire,\n"
             "},\n"
             "weaponsType:1,\n"
             "equipType:0,\n"
             "rarity:2,\n"
             "path:Equip/sword,\n"
             "price:30,\n"
             "skill:[skill_cut],\n"
             "story:一把旧剑,\n"
             "effectText:,\n"
             "attributes:[{ \n"
             "key:1,\n"
             "value:12,\n"
             "},{ \n"
             "key:5,\n"
             "value:0.2,\n"
             "}],\n"
             "}"),
        Case(&EquipAttributes::DeserializeEquipAttributes, "EquipAttributes", -942265977,
             R"json({
                "id": 5,
                "isInt": false,
                "name": "暴击"
            })json",
             "{ \n"
             "id:5,\n"
             "isInt:False,\n"
             "name:暴击,\n"
             "}"),
        Case(&Gift::DeserializeGift, "Gift", 2219344,
             R"json({
                "id": 1001,
                "gid": "1001",
                "name": "铁盔",
                "rarity": 1,
                "type": "equip",
                "listType": 1,
                "bagOtherOrder": 0,
                "qualityPath": "Quality/q1",
                "iconPath": "Icon/helmet",
                "spinePath": "",
                "ckeckInDescp": "查看",
                "bagSize": "120,120",
                "shopSize": "96,96",
                "normalSize": "80,80",
                "show": true,
                "describe": "一顶铁盔",
                "story": "老兵留下的"
            })json",
             "{ \n"
             "id:1001,\n"
             "gid:1001,\n"
             "name:铁盔,\n"
             "rarity:1,\n"
             "type:equip,\n"
             "listType:1,\n"
             "bagOtherOrder:0,\n"
             "qualityPath:Quality/q1,\n"
             "iconPath:Icon/helmet,\n"
             "spinePath:,\n"
             "ckeckInDescp:查看,\n"
             "bagSize:120,120,\n"
             "shopSize:96,96,\n"
             "normalSize:80,80,\n"
             "show:True,\n"
             "describe:一顶铁盔,\n"
             "story:老兵留下的,\n"
             "}"),
        Case(&ItemType::DeserializeItemType, "ItemType", 1242177805,
             R"json({
                "key": "potion",
                "id": 3,
                "name": "药水"
            })json",
             "{ \n"
             "key:potion,\n"
             "id:3,\n"
             "name:药水,\n"
             "}"),
        Case(&Store::DeserializeStore, "Store", 80218305,
             R"json({
                "id": 2,
                "name": "小红瓶",
                "price": 15,
                "recover": 0.3,
                "isHp": true
            })json",
             "{ \n"
             "id:2,\n"
             "name:小红瓶,\n"
             "price:15,\n"
             "recover:0.3,\n"
             "isHp:True,\n"
             "}"),
        Case(&BattleEvent::DeserializeBattleEvent, "BattleEvent", 894602402,
             R"json({
                "id": 40,
                "name": "迷路的商人",
                "des": "你遇到了一位商人",
                "options": [401, 402]
            })json",
             "{ \n"
             "id:40,\n"
             "name:迷路的商人,\n"
             "des:你遇到了一位商人,\n"
             "options:[401,402],\n"
             "}"),
        Case(&BattleEventOption::DeserializeBattleEventOption, "BattleEventOption", 1595572151,
             R"json({
                "id": 401,
                "title": "交易",
                "dialogue": "好的",
                "des": "获得金币",
                "awards": "金币x50",
                "isShowGoods": false,
                "isIgnoreAward": true,
                "commands": "add_gold 50"
            })json",
             "{ \n"
             "id:401,\n"
             "title:交易,\n"
             "dialogue:好的,\n"
             "des:获得金币,\n"
             "awards:金币x50,\n"
             "isShowGoods:False,\n"
             "isIgnoreAward:True,\n"
             "commands:add_gold 50,\n"
             "}"),
    };
    // A reference to the static table stays valid for the rest of the run, which lets Named hand
    // out references to its elements.
    return cases;
}

// Finds a case by its exact, case-sensitive name with a linear scan. The result refers into the
// shared table, so callers parse its json into a row of their own before changing anything.
const RecordCase& Named(const std::string& name) {
    // The loop variable has to be a reference: with a copy, the return below would refer to an
    // object that dies with the loop.
    for (const auto& c : Cases()) {
        if (c.name == name)
            return c;
    }
    // An unknown name stops the calling test with that name as the message, so a typing slip in a
    // test can't pass for a case that was checked.
    throw std::out_of_range(name);
}

// The message of the ConfigFormatError that reading row raises, or "" when it reads.
std::string FailureOf(const RecordCase& c, const JsonNode& row) {
    // Only ConfigFormatError is turned into text. An exception of another type passes through and
    // fails the test, so a reader that lets a different error escape is not mistaken for one that
    // reports the field.
    try {
        // The record is dropped at once; what matters is whether reading it throws.
        c.read(row);
    } catch (const ConfigFormatError& error) {
        // The return type is std::string, so the message is copied before the exception object
        // behind what() is destroyed.
        return error.what();
    }
    // The empty text can't satisfy the callers' checks: a prefix search in it gives npos, and it
    // differs from each message expected in the broken rows. A bad row that reads without
    // complaint therefore fails its test.
    return "";
}

// Takes each case along the good path: parse, read, then compare the printed text and both forms
// of the type id with the table.
TEST(RecordsTest, EveryRecordReadsAFullRowPrintsItAndHasItsTypeId) {
    // Guards the table itself, since the loops would pass silently over a type that has no case.
    // Adding a record type means adding its case and raising this number. A wrong count ends the
    // test before the loop starts.
    ASSERT_EQ(Cases().size(), 36u);  // with the abstract WeightItem, all 37 record types
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The parsed row is not kept in a variable, so the checks below work from the record
        // alone, as they would in a program that drops the JSON after loading.
        auto record = c.read(ParseJson(c.json));
        // This has to be an ASSERT because the next lines dereference the pointer. A null ends the
        // whole test, including the cases still to come.
        ASSERT_NE(record, nullptr);
        // One comparison covers the values read, the field names, their order and the layout of
        // nested records.
        EXPECT_EQ(record->ToString(), c.text);
        // Asks the object through its base type, so it tests that the class answers with its own
        // id.
        EXPECT_EQ(record->GetTypeId(), c.expectedTypeId);
        // Tests the class constant against the same literal. With the check above, this proves
        // that the constant and the object's answer agree.
        EXPECT_EQ(c.classTypeId, c.expectedTypeId);
    }
}

// Probes the top-level keys of each row in three ways: absent, null and of the wrong kind. Each
// time the error must start with the name of that key. Keys inside nested objects are not walked
// here; the nested record types have cases of their own, and full paths are tested in
// MalformedFieldsNameTheirPath.
TEST(RecordsTest, EveryKeyIsRequiredAndKindTested) {
    for (const auto& c : Cases()) {
        // The untouched original. Probes work on copies of it, so each one starts with every other
        // key intact and the error can only concern the key under test.
        const JsonNode full = ParseJson(c.json);
        // Iterates over the original, not the copy: erasing a key from the container being walked
        // would invalidate the iterator. Having a named object here also matters, because items()
        // refers to it for the whole loop.
        for (const auto& [key, value] : full.items()) {
            SCOPED_TRACE(c.name + "." + key);
            JsonNode row = full;

            // First probe: the key is gone altogether.
            row.erase(key);
            // rfind with start position 0 is a starts-with test: it gives 0 when the prefix opens
            // the message and npos otherwise. For LootItem's "weight" the message must open with
            // "weight: missing, expected ". The kind that follows is left open, as it differs from
            // field to field.
            EXPECT_EQ(FailureOf(c, row).rfind(key + ": missing, expected ", 0), 0u);

            // Second probe: assigning through the index puts the erased key back, now holding JSON
            // null. A key that is present but null must be reported differently from an absent
            // one.
            row[key] = nullptr;
            // Without "missing, " after the colon, this prefix does not match the message of the
            // first probe, so the two errors can't be confused.
            EXPECT_EQ(FailureOf(c, row).rfind(key + ": expected ", 0), 0u);
            // The found kind is looked for separately because the expected kind standing before it
            // varies with the field.
            EXPECT_NE(FailureOf(c, row).find(", found null"), std::string::npos);

            // A number where text belongs, text anywhere else.
            if (value.is_string()) {
                // Third probe for text fields: a number must not be turned into its text.
                row[key] = 5;
            } else {
                // Third probe for numbers, booleans, lists and objects. The text "5" looks like a
                // number, so this shows that numeric fields reject text even when it could be
                // parsed.
                row[key] = "5";
            }
            // Only the start of the message is compared, since both the expected and the found
            // kind depend on which branch ran.
            EXPECT_EQ(FailureOf(c, row).rfind(key + ": expected ", 0), 0u);
        }
    }
}

// Adds three keys that none of the rows has and expects the same printed text as before, so the
// extras neither raise an error nor reach the record.
TEST(RecordsTest, ExtraKeysAreIgnored) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        JsonNode row = ParseJson(c.json);
        // A plain unknown key, such as a note left in the content.
        row["comment"] = "written by the designer";
        // Differs from "id" only in case. Null would be rejected in a field that is read, so a
        // case-blind lookup that picked this key up would show as an error.
        row["ID"] = nullptr;
        // Names one record type on the rows of all of them. The reader that is called decides the
        // type, not the row's content.
        row["$type"] = "Skill";
        EXPECT_EQ(c.read(row)->ToString(), c.text);
    }
}

// One way to spoil a good row, with the error it must cause. Starting from a valid row and
// changing one thing ties the message to that change.
struct BrokenRow {
    // Name of the case to start from; it must exist in the table or Named throws.
    const char* record;
    // Used in the failure trace, where it tells apart several rows for the same record, such as
    // the three for Gift.
    const char* description;
    // Changes the row in place through the reference; the row belongs to the running loop pass.
    std::function<void(JsonNode&)> edit;
    // The complete message, compared for equality and not just by its start.
    const char* message;
};

// Checks how an error deep in a row names its place. Object members are joined with dots and list
// elements are given as zero-based indexes in brackets, so the id of the second item of the first
// product is "product[0].items[1].id". A missing key is named with its full path too, as in
// "crit.max".
TEST(RecordsTest, MalformedFieldsNameTheirPath) {
    const std::vector<BrokenRow> cases = {
        {"Level", "lower-case key",
         [](JsonNode& r) {
             // The value is still there under a different case, so the error proves that keys are
             // matched case-sensitively.
             r["layer"] = r["Layer"];
             // Must come after the copy. Indexing an erased key would insert it again as null, and
             // the error would then speak of null instead of a missing key.
             r.erase("Layer");
         },
         "Layer: missing, expected a number"},
        {"Gift", "misspelt key mended",
         [](JsonNode& r) {
             // The reader looks for "ckeckInDescp" exactly as spelt. Correcting the spelling in
             // the content alone makes the row unreadable, so the key must change in the reader
             // and the content together.
             r["checkInDescp"] = "x";
             r.erase("ckeckInDescp");
         },
         "ckeckInDescp: missing, expected a string"},
        {"Gift", "size as two numbers",
         [](JsonNode& r) {
             // Two plain numbers in braces become a JSON array. The size field is one string, such
             // as "120,120", and is not assembled from parts.
             r["bagSize"] = {120, 120};
         },
         "bagSize: expected a string, found an array"},
        {"Gift", "size as an object",
         [](JsonNode& r) {
             // Here each inner pair starts with a string, so the JSON library builds an object
             // with keys x and y, not an array of arrays.
             r["normalSize"] = {{"x", 1}, {"y", 2}};
         },
         "normalSize: expected a string, found an object"},
        {"GenerateRole", "range as a number", [](JsonNode& r) { r["hp"] = 100; },
         "hp: expected an object, found a number"},
        {"GenerateRole", "range without max", [](JsonNode& r) { r["crit"].erase("max"); },
         "crit.max: missing, expected a number"},
        {"Equip", "attribute as a string", [](JsonNode& r) { r["attributes"][1] = "1:12"; },
         "attributes[1]: expected an object, found a string"},
        {"Equip", "attribute value as text",
         [](JsonNode& r) { r["attributes"][0]["value"] = "12"; },
         "attributes[0].value: expected a number, found a string"},
        {"Card", "blessing loot without weight",
         [](JsonNode& r) { r["loot_bless"][0].erase("weight"); },
         "loot_bless[0].weight: missing, expected a number"},
        {"Card", "name inside ui_info", [](JsonNode& r) { r["ui_info"]["name"] = 1; },
         "ui_info.name: expected a string, found a number"},
        {"Gene", "attribute id as text", [](JsonNode& r) { r["typeId"][1] = "2"; },
         "typeId[1]: expected a number, found a string"},
        {"Gene", "advanced amount as null", [](JsonNode& r) { r["advanced"][2] = nullptr; },
         "advanced[2]: expected a number, found null"},
        {"BattleEvent", "option id as text",
         [](JsonNode& r) {
             // The first element is valid, so the reported index 1 shows that elements are checked
             // one by one and the error names the one that failed.
             r["options"] = {401, "402"};
         },
         "options[1]: expected a number, found a string"},
        {"LevelShop", "loot inside a product",
         [](JsonNode& r) { r["product"][0]["items"][1]["id"] = 7; },
         "product[0].items[1].id: expected a string, found a number"},
        {"GenerateMonster", "drop rate as boolean",
         [](JsonNode& r) { r["LootItems"][1]["rate"] = true; },
         "LootItems[1].rate: expected a number, found a boolean"},
        {"MLAgentAction", "action value as a list",
         [](JsonNode& r) {
             // The inner pair starts with a number, so the library keeps it as an array, giving a
             // list that holds one list. The outer kind is right and the error falls on element 0.
             r["action_values"] = {{1, "a"}};
         },
         "action_values[0]: expected an object, found an array"},
        {"CardRarity", "rarity as a list", [](JsonNode& r) { r["slot_point"] = JsonNode::array(); },
         "slot_point: expected an object, found an array"},
    };
    for (const auto& broken : cases) {
        // Gives a label such as "Gift: size as an object", so a failure inside the loop can be
        // traced to its row.
        SCOPED_TRACE(std::string(broken.record) + ": " + broken.description);
        const RecordCase& c = Named(broken.record);
        // Parsed afresh in each pass. Records that occur more than once would otherwise carry the
        // damage of an earlier edit into the next one.
        JsonNode row = ParseJson(c.json);
        broken.edit(row);
        // If the spoilt row reads after all, the left side is empty and the comparison fails.
        EXPECT_EQ(FailureOf(c, row), broken.message);
    }
}

// Draws the line between empty and absent: all three keys stay in the row, and their empty values
// are accepted as they are.
TEST(RecordsTest, CardWithoutUsesReadsWithEmptyLists) {
    JsonNode row = ParseJson(Named("Card").json);
    row["weapon"] = "";
    // An explicit empty array is a present value of the right kind, unlike null, which the readers
    // reject.
    row["skill"] = JsonNode::array();
    row["loot_bless"] = JsonNode::array();
    // Calls the reader of Card directly, not through the table, so the result keeps its concrete
    // type and the accessors below can be used.
    auto card = Card::DeserializeCard(row);
    EXPECT_EQ(card->weapon(), "");
    EXPECT_TRUE(card->skill().empty());
    EXPECT_TRUE(card->loot_bless().empty());
}

// Reads a filled and an empty attribute list and checks that the resulting array has as many
// elements as the JSON list.
TEST(RecordsTest, EquipAttributesAreAFixedArrayOfTheJsonLength) {
    auto equip = Equip::DeserializeEquip(ParseJson(Named("Equip").json));
    // An ASSERT, because the next two lines index elements 0 and 1 and would read past the end of
    // a shorter array.
    ASSERT_EQ(equip->attributes().size(), 2u);
    // The row lists key 1 before key 5, so finding 1 at index 0 also confirms that the order is
    // kept.
    EXPECT_EQ(equip->attributes()[0].key(), 1);
    // The f suffix matters: the float nearest 0.2 and the double 0.2 are different values, so an
    // exact comparison with a plain 0.2 would fail.
    EXPECT_EQ(equip->attributes()[1].value(), 0.2f);

    JsonNode row = ParseJson(Named("Equip").json);
    row["attributes"] = JsonNode::array();
    // An empty list still gives an array that can be asked for its size, so code using
    // attributes() can loop over it without a special case.
    EXPECT_EQ(Equip::DeserializeEquip(row)->attributes().size(), 0u);
}

// Gene holds both an integer list and a float list, so one row shows that the element type of the
// field, and not the look of the JSON number, decides the conversion.
TEST(RecordsTest, GeneListsConvertEachElementByItsKind) {
    auto gene = Gene::DeserializeGene(ParseJson(Named("Gene").json));
    // A fractional number in an integer list is accepted, not rejected. The parentheses around the
    // vector are needed because the preprocessor would otherwise split the macro arguments at the
    // comma inside the braces.
    EXPECT_EQ(gene->typeId(), (std::vector<std::int32_t>{1, 2}));  // 2.5 reads 2
    // The element written as 1 in the row is accepted for a float list. The three values are exact
    // in binary, so comparing for equality is sound.
    EXPECT_EQ(gene->advanced(), (std::vector<float>{0.5f, 1.0f, 2.25f}));
    EXPECT_FALSE(gene->isDominant());
    // The row holds an empty skill list, which reads as a list without elements; the table expects
    // it to print as [].
    EXPECT_TRUE(gene->skill().empty());
}

}  // namespace
