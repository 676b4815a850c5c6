// The hero's skills: configuration-table skills with their groups and passive rows, blessings
// and genes applied once per hero, the skills items carry in the hero's inventory, worn
// equipment (record part, attributes, rules) and the slot skills' use before the round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleSystemFixture.h"
#include "battle/PropertyId.h"
#include "battle/RecordingView.h"
#include "config/Skill.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"

namespace {

using Battle::PropertyId;

// The rings carry skills by id, and ring_two has both lists so that each can be checked by its own
// stat. Item 103 has an empty skill list and is tied to the equipment table by CfgEquipId. Its
// category matches the Weapons slot of the Equipped collection, while Secondary has no named
// slots.
constexpr const char* kItems = R"({
  "version": 1,
  "categories": [{"name": "Weapons"}, {"name": "Head"}, {"name": "Clothing"}, {"name": "Back"}],
  "definitions": [
    {"name": "ring_two", "attributes": [
      {"name": "Skills", "kind": "textList", "value": ["pt_attack_1"]},
      {"name": "SlotPointSkills", "kind": "textList", "value": ["pt_hp_1"]}]},
    {"name": "ring_one", "attributes": [
      {"name": "Skills", "kind": "textList", "value": ["pt_attack_1"]}]},
    {"name": "ring_passive", "attributes": [
      {"name": "Skills", "kind": "textList", "value": ["ps_round_heal"]}]},
    {"name": "103", "category": "Weapons", "attributes": [
      {"name": "Skills", "kind": "textList", "value": []},
      {"name": "CfgEquipId", "kind": "int", "value": 103}]}],
  "inventories": [{"name": "Hero", "collections": [
    {"purpose": "Equipped", "slots": [{"name": "Weapons", "category": "Weapons"},
      {"name": "Head", "category": "Head"}, {"name": "Clothing", "category": "Clothing"},
      {"name": "Back", "category": "Back"}]},
    {"purpose": "Secondary"}]}]})";

// Tests change the hero's record, open the battle, then put items in the bag or use skills, and
// compare stats, passives and rules with values read beforehand. The record in _hero stays
// readable during the battle, so changes to worn parts and active lists can be checked there
// directly.
class HeroSkillTest : public BattleSystemFixture {
protected:
    void SetUp() override {
        BattleSystemFixture::SetUp();
        _hero = StoreHero();
        StoreBoss({0});
        SetLevel(1, 5);
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Parse(kItems, "hero skill test"));
    }
    // The view is attached after OpenBattle, so it records what happens from then on and nothing
    // from the opening itself.
    void Open() {
        OpenBattle();
        battle->Battlefield()->SetView(&view);
    }
    float Stat(const char* name) const { return Hero()->CellData().GetStatCurrentValue(name); }
    size_t Passives() const {
        // A hero without a passive list counts as having none, so tests can compare the number
        // without checking for null.
        return Hero()->PassiveSkills() != nullptr ? Hero()->PassiveSkills()->size() : 0;
    }
    platform::Inventory& Bag() const { return *platform::InventoryRegistry::First(); }
    // The item is returned because removal needs the same object. A failed add is reported with
    // the definition's name, but the test goes on.
    std::shared_ptr<platform::Item> Put(const char* definition, const char* collection) {
        std::shared_ptr<platform::Item> item = platform::InventoryRegistry::CreateItem(definition);
        EXPECT_TRUE(Bag().Add(collection, item).item) << definition;
        return item;
    }
    // Rules are matched by the unit that owns them, so those of other units on the battlefield do
    // not enter the count.
    size_t RulesOf(IUnit* unit) const {
        size_t count = 0;
        for (const auto& rule : battle->Battlefield()->Triggers())
            count += rule->User() == unit ? 1 : 0;
        return count;
    }
    // Runs the steps between two fights without killing anyone. The new enemies are bound before
    // the round starts, and the start comes last because that is where newly gained blessings and
    // genes are applied.
    void WinFight() {
        battle->OnEndRound();
        battle->RefreshEnemyInfo(false);
        BindCamp(2);
        battle->OnStartRound();
    }

    std::shared_ptr<Server::Role> _hero;
    RecordingView view;
};

TEST_F(HeroSkillTest, ASkillNamingItselfRunsTwelveTimesAndAPassiveRowGivesTrue) {
    // The first slot-point skill names itself (and an empty and an unknown id) as its group.
    ReloadConfig([](const std::string& file) {
        QuarnConfig::JsonNode table = QuarnConfigManager::LoadShippedTable(file);
        if (file == "tbskill") {
            // One row of one table is changed; the other rows and tables are passed on as shipped.
            for (QuarnConfig::JsonNode& row : table) {
                if (row["id"] == "pt_attack_1")
                    row["group_skill"] = {"pt_attack_1", "", "no_such_skill"};
            }
        }
        return table;
    });
    Open();

    const QuarnConfig::Skill& self = *Global::Cfg->GetCfgSkill("pt_attack_1");
    EXPECT_FALSE(battle->PlayerUseSkill(self, false, 0, "debug")) << "no round, not ignored";
    EXPECT_TRUE(view.usedSkills.empty()) << "groups are not expanded either";

    // Each use adds 3, so twelve uses add 36. Depth 0 is the skill itself and depths 1 to 11 come
    // from its own group entry; the empty and unknown ids add no use.
    const float attack = Stat("Attack");
    EXPECT_TRUE(battle->PlayerUseSkill(self, true, 0, "debug"));
    EXPECT_EQ(view.usedSkills.size(), 12u) << "depths 0 to 11";
    EXPECT_FLOAT_EQ(Stat("Attack"), attack + 12 * 3);

    // The twelve recorded uses are dropped so that an empty list below speaks for the passive
    // alone.
    view.usedSkills.clear();
    EXPECT_TRUE(
        battle->PlayerUseSkill(*Global::Cfg->GetCfgSkill("ps_round_heal"), true, 0, "shop"));
    EXPECT_TRUE(view.usedSkills.empty()) << "a passive is held, not used";
    EXPECT_EQ(Passives(), 1u);

    // One removal under the same source takes back all 36 points, not just the 3 of a single use.
    battle->PlayerRemoveSkill(self, 0, "debug");
    EXPECT_FLOAT_EQ(Stat("Attack"), attack) << "taken off down the same groups";
}

TEST_F(HeroSkillTest, BlessingsAndGenesApplyOnceEvenWhenGainedMidRun) {
    _hero->BlessList = {"bless_01", "no_such_bless"};
    _hero->GeneList = {Server::Gene{"gene_i02", 4, 0, 0}};
    Open();
    battle->RefreshEnemyInfo(true);
    BindCamp(2);
    // Read after opening and binding but before the round starts, so the rise below can be put
    // down to the start of the round.
    const float attackP = Stat("AttackP");

    battle->OnStartRound();
    const float blessed = Stat("AttackP");
    EXPECT_GT(blessed, attackP);
    EXPECT_EQ(Passives(), 1u) << "the gene's passive";
    EXPECT_FLOAT_EQ(Stat("ps_lifesteal_hit_level"), 4.0f) << "the gene's level on its skill";
    EXPECT_EQ(_hero->ActiveBlessList, (std::vector<std::string>{"bless_01", "no_such_bless"}))
        << "an unknown blessing still counts as applied";
    EXPECT_EQ(_hero->ActiveGeneList, std::vector<std::string>{"gene_i02"});

    // Another round starts with the same blessings and genes. Were they applied again, AttackP
    // would rise and a second passive would appear.
    WinFight();
    EXPECT_FLOAT_EQ(Stat("AttackP"), blessed) << "never twice";
    EXPECT_EQ(Passives(), 1u);

    // Gained between fights: applied at the next fight's start, once.
    _hero->BlessList.push_back("bless_07");
    _hero->GeneList.push_back(Server::Gene{"gene_i05", 2, 0, 0});
    WinFight();
    const float twice = Stat("AttackP");
    EXPECT_GT(twice, blessed);
    EXPECT_EQ(Passives(), 2u);
    EXPECT_FLOAT_EQ(Stat("ps_second_gold_level"), 2.0f);
    WinFight();
    EXPECT_FLOAT_EQ(Stat("AttackP"), twice);
    EXPECT_EQ(Passives(), 2u);
}

TEST_F(HeroSkillTest, AnItemsSkillsComeAndGoWithItAndLeaveOtherSourcesAlone) {
    Open();
    const float attack = Stat("Attack");
    const float hpMax = Stat("HpMax");

    std::shared_ptr<platform::Item> two = Put("ring_two", "Secondary");
    EXPECT_FLOAT_EQ(Stat("Attack"), attack + 3) << "its Skills";
    EXPECT_FLOAT_EQ(Stat("HpMax"), hpMax + 20) << "its SlotPointSkills";
    std::shared_ptr<platform::Item> one = Put("ring_one", "Secondary");
    // The last argument names the source. Two rings and this card each add 3 to Attack, giving 9;
    // taking the rings off one by one leaves 6 and then 3, the card's share.
    battle->PlayerUseSkill(*Global::Cfg->GetCfgSkill("pt_attack_1"), true, 0, "card:pt_attack_1");
    EXPECT_FLOAT_EQ(Stat("Attack"), attack + 9);

    ASSERT_TRUE(Bag().Remove(*two));
    EXPECT_FLOAT_EQ(Stat("Attack"), attack + 6) << "the other ring's and the card's stay";
    EXPECT_FLOAT_EQ(Stat("HpMax"), hpMax);
    ASSERT_TRUE(Bag().Remove(*one));
    EXPECT_FLOAT_EQ(Stat("Attack"), attack + 3);

    std::shared_ptr<platform::Item> passive = Put("ring_passive", "Secondary");
    // The same passive skill is now held twice, once for the item and once for the blessing, which
    // is why the count is 2.
    battle->PlayerUseSkill(*Global::Cfg->GetCfgSkill("ps_round_heal"), true, 0, "bless:x");
    EXPECT_EQ(Passives(), 2u);
    // Repeating the cycle shows leftovers: if removal missed an entry, the counts would climb past
    // 1 and 2.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Bag().Remove(*passive));
        EXPECT_EQ(Passives(), 1u) << "the item's passive goes with it; the blessing's stays";
        passive = Put("ring_passive", "Secondary");
        EXPECT_EQ(Passives(), 2u) << "wearing it again adds one, not one more each time";
    }
}

TEST_F(HeroSkillTest, WearingEquipment103SetsThePartAddsItsAttributesAndInstallsItsRules) {
    Open();
    KelvaroUnit* hero = Hero();
    const float attack = hero->GetProperty(PropertyId::ATTACK);
    const int recordAttack = _hero->Attack;
    const size_t rules = RulesOf(hero);

    std::shared_ptr<platform::Item> axe = Put("103", "Equipped");
    EXPECT_EQ(_hero->Weapons, 103);
    EXPECT_EQ(_hero->Attack, recordAttack + 14) << "CfgEquip 103's attribute";
    EXPECT_GT(RulesOf(hero), rules);
    const float worn = hero->GetProperty(PropertyId::ATTACK);
    const float held = battle->Battlefield()->GetTriggerChanges(hero)[PropertyId::ATTACK];
    EXPECT_GT(held, 0.0f);
    // Worn minus held is the attack without the rule's share, and the rule adds a tenth of that.
    // With 110 worn and 10 held, a tenth of 100 is again 10.
    EXPECT_NEAR(held, 0.1f * (worn - held), 0.5f) << "10 % more ATTACK while worn";

    ASSERT_TRUE(Bag().Remove(*axe));
    EXPECT_EQ(_hero->Weapons, 0);
    EXPECT_EQ(_hero->Attack, recordAttack);
    EXPECT_EQ(RulesOf(hero), rules);
    EXPECT_FLOAT_EQ(hero->GetProperty(PropertyId::ATTACK), attack);

    // A remainder too small to notice after one removal would add up over five rounds of wearing
    // and taking off.
    for (int i = 0; i < 5; ++i) {
        axe = Put("103", "Equipped");
        ASSERT_TRUE(Bag().Remove(*axe));
    }
    EXPECT_FLOAT_EQ(hero->GetProperty(PropertyId::ATTACK), attack);
    EXPECT_EQ(_hero->Attack, recordAttack);
}

TEST_F(HeroSkillTest, AWornPiecesRulesAreInstalledOnceThroughWinsAndTheNextOpening) {
    Open();
    battle->RefreshEnemyInfo(true);
    BindCamp(2);
    const size_t bare = RulesOf(Hero());
    Put("103", "Equipped");
    const size_t worn = RulesOf(Hero());
    // The later checks compare with this number, so it has to differ from the bare count;
    // otherwise they would pass with no rules installed at all.
    ASSERT_GT(worn, bare);

    battle->OnStartRound();
    // Taking away each enemy figure ends the round without any damage being dealt, which the
    // assertion below confirms before the win steps run.
    for (int cell = 0; cell < 5; ++cell) {
        if (Cell(2, cell)->unit != nullptr)
            battle->RemoveItemData(CampType::Enemy, cell);
    }
    ASSERT_TRUE(battle->IsRoundWoundUp());
    WinFight();
    EXPECT_EQ(RulesOf(Hero()), worn) << "the next fight's set-up adds no second set";

    // At this opening the piece is both in the inventory and in the hero's record. An unchanged
    // rule count shows that the two do not each install a set.
    battle->ClearBattlefield();
    Open();
    EXPECT_EQ(_hero->Weapons, 103);
    EXPECT_EQ(RulesOf(Hero()), worn) << "the next opening installs the record's part once";
}

TEST_F(HeroSkillTest, SlotSkillsAreRefusedBeforeTheRoundWithoutATip) {
    // The hero does own a skill, so the refusals below are not caused by an empty list. No round
    // is started in this test.
    _hero->ListSkill = {Server::Skill{10000, 0, 1}};
    Open();
    EXPECT_FALSE(battle->UseSkillIsPlayer(0));
    // The result of this call is not looked at; the empty tips and used skills in the view show
    // that it did nothing visible.
    battle->TryPlayerAutoUseSkill();
    EXPECT_TRUE(view.tips.empty());
    EXPECT_TRUE(view.usedSkills.empty());
    EXPECT_FALSE(battle->UseSkillByIdIsPlayer(10000));
}

}  // namespace
