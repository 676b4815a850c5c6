// Equipment on the hero: wearing through the record (rank, random and attributes in, exactly the
// same out), the part look-ups, the inventory's equipment slots with their events, the best bag
// good for a part and the part atlases; during a fight, record changes and the record path's
// rules on the live hero, and the skills that follow an item into its slot.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleSystemFixture.h"
#include "RunRecordsFixture.h"
#include "battle/PropertyId.h"
#include "data/BagInterface.h"
#include "data/BagItem.h"
#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"

namespace {

using platform::Log;
using platform::LogLevel;
using Server::Role;

// Builds one record line of the form id={json}. The id is written twice, as the key and as a
// field, and the attributes text goes into the array unchanged, so it must already be
// comma-separated JSON objects.
std::string EquipRecord(int id, int equipType, int rarity, const std::string& attributes) {
    const std::string text = std::to_string(id);
    return text + R"(={"id": )" + text + R"(, "equipType": )" + std::to_string(equipType) +
           R"(, "rarity": )" + std::to_string(rarity) + R"(, "attributes": [)" + attributes + "]}";
}

// Builds a gift line in the same form. List type 1 makes the good count as equipment and 0 as a
// skill good, which the best-good test depends on.
std::string GiftRecord(int id, int listType) {
    const std::string text = std::to_string(id);
    return text + R"(={"id": )" + text + R"(, "listType": )" + std::to_string(listType) + "}";
}

class EquipmentTest : public RunRecordsTest {
protected:
    // The first number after the id is the part: 0 for weapons, 1 for the head, and 7 for a part
    // the hero does not have. The second is the rarity.
    void SetUp() override {
        RunRecordsTest::SetUp();
        WriteRecords(
            "CfgEquip",
            {
                // Hp 33.3 and Attack 14 (int fields), Cr and AtkSpeed (floats)
                EquipRecord(201, 0, 2,
                            R"({"key": 2, "value": 33.3}, {"key": 5, "value": 14}, )"
                            R"({"key": 8, "value": 0.05}, {"key": 12, "value": 0.07})"),
                EquipRecord(202, 0, 1, R"({"key": 5, "value": 8}, {"key": 13, "value": 0.1})"),
                EquipRecord(203, 0, 2, R"({"key": 5, "value": 12})"),
                EquipRecord(204, 0, 3, R"({"key": 5, "value": 30})"),
                EquipRecord(101, 0, 0, R"({"key": 5, "value": 3})"),
                EquipRecord(301, 1, 0, R"({"key": 4, "value": 9.5})"),
                EquipRecord(401, 7, 0, R"({"key": 5, "value": 1})"),
            });
        _hero = StoreHero();
        // The starting values are not zero, so a wrong subtraction shows up as a difference from
        // them.
        _hero->HpMax = 100;
        _hero->Attack = 20;
        _hero->Cr = 0.1f;
        _hero->AttackSpeed = 1.0f;
        _hero->NormalAttack = 0.2f;
        // Rank -1 marks a part with nothing in it; taking a piece off puts the part back to this
        // value.
        _hero->EquipPartRank = {-1, -1, -1, -1};
    }

    // The bag's goods as (cfgId, level), in store order.
    static std::vector<std::pair<int, int>> Bag() {
        std::vector<std::pair<int, int>> goods;
        // A missing item list reads the same as an empty bag.
        if (const auto items = BagInterface::Items()) {
            for (const auto& item : *items)
                goods.emplace_back(item->cfgId, item->level);
        }
        return goods;
    }

    // Everything but the worn parts matches: int fields exactly, floats within rounding.
    static void ExpectSameStats(const Role& actual, const Role& expected) {
        EXPECT_EQ(actual.HpMax, expected.HpMax);
        EXPECT_EQ(actual.Attack, expected.Attack);
        EXPECT_EQ(actual.MpMax, expected.MpMax);
        EXPECT_NEAR(actual.Cr, expected.Cr, 1e-6);
        EXPECT_NEAR(actual.AttackSpeed, expected.AttackSpeed, 1e-6);
        EXPECT_NEAR(actual.NormalAttack, expected.NormalAttack, 1e-6);
    }

    std::shared_ptr<Role> _hero;
};

TEST_F(EquipmentTest, TakingOffSubtractsExactlyWhatWearingAdded) {
    // A copy of the record, not of the pointer, because wearing changes the record in place.
    const Role before = *_hero;
    Battle().ReplaceEquip(201, 3, 0.1f);
    // Each attribute grows to its value x 1.1 x 1.09; the int fields take the floor.
    EXPECT_EQ(_hero->Weapons, 201);
    EXPECT_EQ(_hero->EquipPartRank[0], 3);
    EXPECT_FLOAT_EQ(_hero->EquipPartRandom[0], 0.1f);
    // Random 0.1 and rank 3 give the factor 1.1 x 1.09 = 1.199, so 33.3 becomes 39.93 and 14
    // becomes 16.79. The added amount is floored, not the sum, so the same whole number can be
    // taken off later.
    EXPECT_EQ(_hero->HpMax, 100 + 39) << "33.3 grows to 39.93";
    EXPECT_EQ(_hero->Attack, 20 + 16) << "14 grows to 16.79";
    EXPECT_NEAR(_hero->Cr, 0.1f + 0.05f * 1.199f, 1e-6);
    EXPECT_NEAR(_hero->AttackSpeed, 1.0f + 0.07f * 1.199f, 1e-6);
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{})) << "nothing was worn before";

    // The amounts are worked out again from the part's stored rank and random, so these two may be
    // cleared only after the subtraction.
    Battle().RemoveRoleEquip(201);
    ExpectSameStats(*_hero, before);
    EXPECT_EQ(_hero->Weapons, 0);
    EXPECT_EQ(_hero->EquipPartRank[0], -1);
    EXPECT_EQ(_hero->EquipPartRandom[0], 0.0f);
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{201, 1}})) << "back at level 1";
}

TEST_F(EquipmentTest, ReplacingAWornPartSwapsTheItemsAndTheirValues) {
    const Role before = *_hero;
    Battle().ReplaceEquip(201, 3, 0.1f);
    // The old piece has to come off with its own rank and random before the new ones are stored.
    // With the new factor 0.816, 201 would give back 11 Attack instead of the 16 it added and
    // leave 5 behind.
    Battle().ReplaceEquip(202, 1, -0.2f);
    EXPECT_EQ(_hero->Weapons, 202);
    EXPECT_EQ(_hero->EquipPartRank[0], 1);
    EXPECT_FLOAT_EQ(_hero->EquipPartRandom[0], -0.2f);
    EXPECT_EQ(_hero->HpMax, 100) << "201's Hp is gone";
    EXPECT_EQ(_hero->Attack, 20 + 6) << "8 x 0.8 x 1.02 = 6.53";
    EXPECT_NEAR(_hero->NormalAttack, 0.2f + 0.1f * 0.816f, 1e-6);
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{201, 1}}));

    // Rank 0 and random 0 leave the attribute at its plain value. The piece goes to the head
    // because of its row, so the weapon stays on.
    Battle().ReplaceEquip(301, 0, 0.0f);
    EXPECT_EQ(_hero->Head, 301);
    EXPECT_EQ(_hero->Weapons, 202) << "another part is left alone";
    Battle().RemoveRoleEquip(202);
    Battle().RemoveRoleEquip(301);
    ExpectSameStats(*_hero, before);
    // The goods appear in the order in which they left the hero: 201 at the replacement, then the
    // two taken off by hand.
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{201, 1}, {202, 1}, {301, 1}}));
}

TEST_F(EquipmentTest, TakingOffUsesThePartsStoredRankAndRandom) {
    Battle().ReplaceEquip(203, 3, 0.1f);
    EXPECT_EQ(_hero->Attack, 20 + 14) << "12 grows to 14.39";
    // The stored values are changed behind the record's back to show which ones are used. Removal
    // now subtracts a plain 12 from the 14 that was added, so 2 Attack stay. Code that edits rank
    // or random on a worn piece must therefore adjust the attributes as well.
    _hero->EquipPartRank[0] = 0;
    _hero->EquipPartRandom[0] = 0.0f;
    Battle().RemoveRoleEquip(203);
    EXPECT_EQ(_hero->Attack, 20 + 14 - 12);
}

TEST_F(EquipmentTest, TheWornPartIsFoundThroughTheEquipmentsRow) {
    // The fields are written directly, so no attributes are added. The piece on the back is there
    // to show that the look-up picks the right part and not just anything worn.
    _hero->Weapons = 201;
    _hero->Back = 77;
    // The argument is used only to find the part: the row of 202 says weapon, and the id in the
    // hero's weapon field is returned.
    EXPECT_EQ(Battle().GetEquipPartId(202), 201) << "the weapon worn, for another weapon";
    EXPECT_EQ(Battle().GetEquipPartId(201), 201);
    EXPECT_EQ(Battle().GetEquipPartId(301), 0) << "no helmet worn";

    Log::Capture capture;
    // Zero covers an unknown row, a part that does not exist and a part with nothing on it. Just
    // the unknown row is counted as a warning here.
    EXPECT_EQ(Battle().GetEquipPartId(999), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << "no such row";
    EXPECT_EQ(Battle().GetEquipPartId(401), 0) << "a part outside the four";

    const Role before = *_hero;
    // Neither an empty part nor an unknown id may touch the record or put a good into the bag.
    Battle().RemoveRoleEquip(301);
    Battle().RemoveRoleEquip(999);
    EXPECT_EQ(*_hero, before) << "an empty part: nothing to take off";
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{}));

    capture.Clear();
    // The refusal comes before any value is added. A part outside the four has no place to keep a
    // rank and a random, and removal needs both.
    Battle().AddRoleData(401, 2, 0.1f);
    EXPECT_EQ(*_hero, before) << "attributes no part remembers could never come off";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "401 has no part"));
}

TEST_F(EquipmentTest, TheBestBagGoodOfAPartIsDrawnAmongItsHighestRarity) {
    EXPECT_EQ(Battle().GetWearEquip(EquipPartType::Weapons), nullptr) << "an empty bag";

    // 204 is a weapon of rarity 3, but a skill good by its gift record.
    WriteRecords("CfgGift", {GiftRecord(101, 1), GiftRecord(201, 1), GiftRecord(203, 1),
                             GiftRecord(204, 0), GiftRecord(301, 1)});
    // For the weapon part, 301 falls out by its part and 204 by its list type. Of the rest, 201
    // and 203 share rarity 2 and beat 101 with rarity 0. If 204 were dropped only after the
    // highest rarity was found, its 3 would win and nothing would be left to draw.
    for (int id : {101, 201, 204, 203, 301})
        BagInterface::AddItem(id, 1);
    // The choice between equal rarities is random, so the draws are repeated until both goods are
    // all but certain to have turned up.
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i)
        drawn.insert(Battle().GetWearEquip(EquipPartType::Weapons)->cfgId);
    EXPECT_EQ(drawn, (std::set<int>{201, 203}));
    EXPECT_EQ(Battle().GetWearEquip(EquipPartType::Head)->cfgId, 301);
    // Goods in the bag do not help a part that none of them fits; the result is null, as for an
    // empty bag.
    EXPECT_EQ(Battle().GetWearEquip(EquipPartType::Back), nullptr);
}

TEST_F(EquipmentTest, EachPartHasItsAtlas) {
    struct Case {
        int part;
        AtlasType atlas;
    };
    // Numbers outside 0 to 3, such as 4 and -1, fall back to the weapons atlas instead of failing.
    for (const Case c :
         {Case{0, AtlasType::Weapons}, Case{1, AtlasType::Helmet}, Case{2, AtlasType::Armor},
          Case{3, AtlasType::Back}, Case{4, AtlasType::Weapons}, Case{-1, AtlasType::Weapons}}) {
        EXPECT_EQ(BattleSystem::GetEquipPartType(c.part), c.atlas) << c.part;
    }
    EXPECT_EQ(BattleSystem::GetEquipPartType(EquipPartType::Clothing), AtlasType::Armor);
}

// The hero inventory's equipment slots.
class EquipmentSlotsTest : public RunRecordsTest {
protected:
    void SetUp() override {
        RunRecordsTest::SetUp();
        UseInventory(R"([{"name": "Weapons", "category": "Weapons"},
                         {"name": "Head", "category": "Head"}])");
    }

    // Builds a fresh registry whose hero inventory has the given equipment slots. A test may call
    // it again after SetUp, so the inventory pointer is fetched anew and the listeners are added
    // to the new inventory. The Ring category has an item but no slot in SetUp's list.
    void UseInventory(const std::string& equippedSlots) {
        platform::InventoryRegistry::ResetForTests();
        platform::InventoryRegistry::CreateInventories(platform::ItemDatabase::Parse(
            R"({"version": 1,
                "categories": [{"name": "Weapons"}, {"name": "Head"}, {"name": "Ring"}],
                "definitions": [{"name": "eq_a", "category": "Weapons"},
                                {"name": "eq_b", "category": "Weapons"},
                                {"name": "eq_ring", "category": "Ring"}],
                "inventories": [{"name": "Hero", "collections": [
                    {"purpose": "Equipped", "slots": )" +
                equippedSlots + R"(}, {"purpose": "Secondary"}]}]})",
            "test"));
        _inventory = platform::InventoryRegistry::First();
        // A failed ASSERT leaves this helper alone and not the calling test, but it does keep the
        // null pointer from being used below.
        ASSERT_NE(_inventory, nullptr);
        // Additions are noted with a plus and removals with a minus in one shared list, so a test
        // can check their order and not just their number.
        _inventory->OnItemAdded().AddListener([this](const platform::ItemInfo& info, int32_t) {
            _events.push_back("+" + Name(info));
        });
        _inventory->OnItemRemoved().AddListener(
            [this](const platform::ItemInfo& info) { _events.push_back("-" + Name(info)); });
    }

    // A single item that is in no collection yet, the form in which Equip receives it.
    static platform::ItemInfo NewItem(const std::string& name) {
        return {platform::InventoryRegistry::CreateItem(name), 1, nullptr, -1};
    }
    // A missing item gets a name of its own, so an empty look-up can be compared like any other.
    static std::string Name(const platform::ItemInfo& info) {
        return info.item == nullptr ? "(none)" : info.item->Name();
    }

    platform::Inventory* _inventory = nullptr;
    std::vector<std::string> _events;
};

TEST_F(EquipmentSlotsTest, EquippingAnOccupiedSlotRemovesTheOccupantFirst) {
    // The argument is an item name, not a slot name. The slot is found through the item's
    // category, so the item does not have to be in the inventory.
    EXPECT_EQ(Name(Battle().GetItemInfoAtSlot("eq_a")), "(none)") << "an empty slot";

    const platform::ItemInfo first = NewItem("eq_a");
    Battle().Equip(first);
    EXPECT_EQ(_events, (std::vector<std::string>{"+eq_a"}));
    // Both weapons share one category, so asking for eq_b finds the worn eq_a. Its info tells a
    // caller what the next Equip would push out.
    const platform::ItemInfo worn = Battle().GetItemInfoAtSlot("eq_b");
    EXPECT_EQ(worn.item, first.item) << "the slot a second weapon would go to";
    EXPECT_EQ(worn.amount, 1);

    _events.clear();
    const platform::ItemInfo second = NewItem("eq_b");
    Battle().Equip(second);
    // The removal is reported before the addition, so a listener can undo the old item's effects
    // before it applies those of the new one.
    EXPECT_EQ(_events, (std::vector<std::string>{"-eq_a", "+eq_b"}));
    EXPECT_EQ(Battle().GetItemInfoAtSlot("eq_a").item, second.item);
    EXPECT_EQ(first.item->Owner(), nullptr) << "the occupant left the inventory";
}

TEST_F(EquipmentSlotsTest, AnItemNoSlotTakesIsRefusedWithTheSlotError) {
    Log::Capture capture;
    EXPECT_EQ(Name(Battle().GetItemInfoAtSlot("eq_ring")), "(none)");
    // A known item whose category has no slot is logged as an error. The look-up itself still
    // returns an empty info.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Not found slot for :eq_ring"));
    Battle().Equip(NewItem("eq_ring"));
    // The item is refused as a whole: no addition is reported.
    EXPECT_EQ(_events, std::vector<std::string>{});

    EXPECT_EQ(Name(Battle().GetItemInfoAtSlot("eq_none")), "(none)") << "no definition";
}

TEST_F(EquipmentSlotsTest, TheBoundHeroInventoryIsUsedBeforeTheFirstRegistered) {
    const std::shared_ptr<const platform::ItemDatabase> database = platform::ItemDatabase::Parse(
        R"({"version": 1, "categories": [{"name": "Weapons"}],
            "definitions": [{"name": "eq_a", "category": "Weapons"}],
            "inventories": [{"name": "Bound", "collections": [{"purpose": "Equipped",
                "slots": [{"name": "Weapons", "category": "Weapons"}]}]}]})",
        "bound");
    // This one is registered second, so First() still gives the inventory from SetUp. The
    // inventory also receives the shared pointer to its database.
    platform::Inventory* bound = platform::InventoryRegistry::Register(
        std::make_unique<platform::Inventory>(database->Inventories().front(), database));
    ASSERT_NE(bound, _inventory);
    // Binding is what makes the difference here; registering alone would leave the first inventory
    // in use.
    Battle().PlayerInventory = bound;

    const platform::ItemInfo item = NewItem("eq_a");
    Battle().Equip(item);
    EXPECT_EQ(item.item->Owner(), bound);
    EXPECT_EQ(Battle().GetItemInfoAtSlot("eq_a").item, item.item);
    // The listeners are attached to the first inventory, so an empty list shows that it saw
    // neither an addition nor a removal.
    EXPECT_EQ(_events, std::vector<std::string>{}) << "the first registered is left alone";
}

TEST_F(EquipmentSlotsTest, WithoutSlotsTheItemIsSimplyAdded) {
    // Replaces the inventory from SetUp with one whose equipment collection has no slots.
    UseInventory("[]");
    Battle().Equip(NewItem("eq_a"));
    Battle().Equip(NewItem("eq_b"));
    EXPECT_EQ(_events, (std::vector<std::string>{"+eq_a", "+eq_b"}));
    // With no slot there is no occupant to remove, so both weapons stay in the collection side by
    // side.
    EXPECT_EQ(_inventory->GetCollection("Equipped")->Count(), 2);
    // The item is in the collection, yet the look-up goes by slot and finds nothing.
    EXPECT_EQ(Name(Battle().GetItemInfoAtSlot("eq_a")), "(none)");
}

// During a fight: the battlefield, its hero unit and its bound stats exist.
constexpr const char* kSlotItems = R"({
  "version": 1,
  "categories": [{"name": "Weapons"}, {"name": "Head"}, {"name": "Clothing"}, {"name": "Back"}],
  "definitions": [
    {"name": "sword_attack", "category": "Weapons", "attributes": [
      {"name": "Skills", "kind": "textList", "value": ["pt_attack_1"]}]},
    {"name": "sword_hp", "category": "Weapons", "attributes": [
      {"name": "Skills", "kind": "textList", "value": []},
      {"name": "SlotPointSkills", "kind": "textList", "value": ["pt_hp_1"]}]}],
  "inventories": [{"name": "Hero", "collections": [
    {"purpose": "Equipped", "slots": [{"name": "Weapons", "category": "Weapons"},
      {"name": "Head", "category": "Head"}, {"name": "Clothing", "category": "Clothing"},
      {"name": "Back", "category": "Back"}]},
    {"purpose": "Secondary"}]}]})";

class EquipmentInFightTest : public BattleSystemFixture {
protected:
    void SetUp() override {
        BattleSystemFixture::SetUp();
        _hero = StoreHero();
        StoreBoss({0});
        SetLevel(1, 5);
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Parse(kSlotItems, "equipment in fight test"));
    }
    // The battle screen's opening with a first wave: a fight is on.
    void OpenFight() {
        // The order matters: the wave has to exist before camp 2, the enemy side, can be bound to
        // it, and the round starts last.
        OpenBattle();
        battle->RefreshEnemyInfo(true);
        BindCamp(2);
        battle->OnStartRound();
    }
    // Reads the live value, which includes what rules hold on the hero, unlike the stored record.
    float Stat(const char* name) const { return Hero()->CellData().GetStatCurrentValue(name); }
    // Counts the battlefield's rules that have the hero as their user, so the enemies' rules do
    // not disturb the comparison.
    size_t RulesOfHero() const {
        size_t count = 0;
        for (const auto& rule : battle->Battlefield()->Triggers())
            count += rule->User() == Hero() ? 1 : 0;
        return count;
    }
    // Removes the enemies one by one and skips empty cells. The final check confirms that the
    // round has really ended, since the tests after it read the record as the win leaves it.
    void WinFight() {
        for (int cell = 0; cell < 5; ++cell) {
            if (Cell(2, cell)->unit != nullptr)
                battle->RemoveItemData(CampType::Enemy, cell);
        }
        ASSERT_TRUE(battle->IsRoundWoundUp());
    }

    std::shared_ptr<Server::Role> _hero;
};

TEST_F(EquipmentInFightTest, AddRoleAttributesChangesTheRecordAndTheLiveStatAndTheWinKeepsIt) {
    OpenFight();
    // CfgEquip 103's rules hold 10 % of "Attack" on the hero; that share is theirs, not the
    // record's, before and after the copy-back.
    battle->ReplaceEquip(103, 0, 0.0f);
    // The part of the live Attack that comes from rules. It must be above zero, or the later check
    // that the win leaves it out of the record would prove nothing.
    const float held = battle->Battlefield()->GetTriggerChanges(Hero())[Battle::PropertyId::ATTACK];
    ASSERT_GT(held, 0.0f);

    // One attribute type with the amount given, the live stat it reaches and the gain expected
    // there.
    struct Case {
        std::int32_t type;
        float value;
        const char* stat;
        float change;  // what the record and the stat both gain
    };
    const Case cases[] = {
        {5, 7.9f, "Attack", 7.0f},          // an int field takes the floor
        {2, 33.3f, "HpMax", 33.0f},         // type Hp is the record's HpMax
        {8, 0.05f, "Crit", 0.05f},          // the record's Cr
        {12, 0.25f, "AttackSpeed", 0.25f},  // type AtkSpeed
        {27, 0.1f, "AttackP", 0.1f},
    };
    // Copied after the piece was put on, so its own attributes are part of the starting values and
    // the checks see just the changes made below.
    const Server::Role start = *_hero;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        // Read again for every case, so a change to the same stat by an earlier case would not
        // count.
        const float stat = Stat(c.stat);
        battle->AddRoleAttributes(c.type, c.value);
        // The gain is exactly the case's amount. The rules' 10 % share is not worked out again on
        // the raised Attack, which would make it 7.7 instead of 7.
        EXPECT_NEAR(Stat(c.stat), stat + c.change, 1e-5);
    }
    EXPECT_EQ(_hero->Attack, start.Attack + 7);
    EXPECT_EQ(_hero->HpMax, start.HpMax + 33);
    EXPECT_NEAR(_hero->Cr, start.Cr + 0.05f, 1e-6);
    EXPECT_NEAR(_hero->AttackSpeed, start.AttackSpeed + 0.25f, 1e-6);
    EXPECT_NEAR(_hero->AttackP, start.AttackP + 0.1f, 1e-6);

    const float attack = Stat("Attack");
    // Removal floors the same way as adding: 3.5 takes off 3, and 7 - 3 = 4 remains.
    battle->RemoveRoleAttributes(5, 3.5f);
    EXPECT_EQ(_hero->Attack, start.Attack + 4);
    EXPECT_FLOAT_EQ(Stat("Attack"), attack - 3);
    battle->AddRoleAttributes(99, 5.0f);
    EXPECT_FLOAT_EQ(Stat("Attack"), attack - 3) << "an unknown type changes nothing";

    WinFight();
    // The win copies the live stats back to the record. The rules' share has to be subtracted
    // first, or the record would grow by it after every fight.
    EXPECT_EQ(_hero->Attack, start.Attack + 4) << "kept, without the rules' share";
    EXPECT_EQ(_hero->HpMax, start.HpMax + 33);
    EXPECT_NEAR(_hero->Cr, start.Cr + 0.05f, 1e-6);
    EXPECT_NEAR(_hero->AttackSpeed, start.AttackSpeed + 0.25f, 1e-6);
    EXPECT_NEAR(_hero->AttackP, start.AttackP + 0.1f, 1e-6);
}

TEST_F(EquipmentInFightTest, TheRecordPathInstallsThePiecesRulesAndTakesThemOffAgain) {
    OpenFight();
    // The hero may have rules without any equipment, so the counts are compared with this number
    // and not with zero.
    const size_t bare = RulesOfHero();
    const float attack = Stat("Attack");
    const Server::Role start = *_hero;

    battle->ReplaceEquip(103, 3, 0.1f);
    const size_t worn = RulesOfHero();
    EXPECT_GT(worn, bare);
    EXPECT_GT(Stat("Attack"), attack + 14) << "its attribute and its rules' share";

    battle->RemoveRoleEquip(103);
    // Taking the piece off removes its rules together with the share they held, so the live stat
    // returns to where it started as well as the record.
    EXPECT_EQ(RulesOfHero(), bare);
    EXPECT_FLOAT_EQ(Stat("Attack"), attack);
    EXPECT_EQ(_hero->Attack, start.Attack);
    EXPECT_EQ(_hero->Weapons, 0);

    // Worn before the hero's stats are bound: the cell installs the record's parts, once.
    battle->ClearBattlefield();
    battle->InitBattlefield();
    battle->DicCellData.clear();
    // Puts the hero on the new battlefield without binding its stats, which is the state the next
    // step needs.
    battle->RefreshPlayerInfo(true);
    battle->ReplaceEquip(103, 3, 0.1f);
    // The piece is in the record, but no rules are installed until the hero's stats are bound.
    EXPECT_EQ(RulesOfHero(), bare);
    BindCamp(1);
    // The same piece with the same rank and random must give the same number of rules as before. A
    // larger number would mean that it was installed both when worn and when bound.
    EXPECT_EQ(RulesOfHero(), worn);
}

TEST_F(EquipmentInFightTest, EquippingAnOccupiedSlotSwapsTheItemsSkills) {
    OpenFight();
    platform::Inventory& inventory = *battle->PlayerInventory;
    std::vector<std::string> events;
    inventory.OnItemAdded().AddListener([&events](const platform::ItemInfo& info, int32_t) {
        events.push_back("+" + info.item->Name());
    });
    inventory.OnItemRemoved().AddListener(
        [&events](const platform::ItemInfo& info) { events.push_back("-" + info.item->Name()); });
    const float attack = Stat("Attack");
    const float hpMax = Stat("HpMax");

    // The sword's one skill, pt_attack_1, sits in Skills and is worth 3 Attack while the item is
    // in its slot.
    battle->Equip({platform::InventoryRegistry::CreateItem("sword_attack"), 1, nullptr, -1});
    EXPECT_FLOAT_EQ(Stat("Attack"), attack + 3);
    battle->Equip({platform::InventoryRegistry::CreateItem("sword_hp"), 1, nullptr, -1});
    EXPECT_EQ(events, (std::vector<std::string>{"+sword_attack", "-sword_attack", "+sword_hp"}));
    // The swap has to undo the first sword's skill before the second one's applies; a skill left
    // behind would keep Attack 3 too high.
    EXPECT_FLOAT_EQ(Stat("Attack"), attack) << "the occupant's skill left with it";
    EXPECT_FLOAT_EQ(Stat("HpMax"), hpMax + 20) << "the new item's slot-point skill";
    // Asking with the name of the removed sword finds the new one, because both belong to the
    // weapon slot.
    EXPECT_EQ(battle->GetItemInfoAtSlot("sword_attack").item->Name(), "sword_hp");
}

}  // namespace
