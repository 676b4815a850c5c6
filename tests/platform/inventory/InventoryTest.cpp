// The inventory framework: events of the collection and slot operations, the attribute
// look-up, the save data and its load, the clear and the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "platform/base/Log.h"
#include "platform/inventory/InventorySaveData.h"

namespace {

using platform::AttributeValue;
using platform::Inventory;
using platform::InventoryRegistry;
using platform::Item;
using platform::ItemInfo;
using platform::Log;
using platform::LogLevel;
using platform::Vector3;

// Every event of an inventory, as "+name@collection#stack" and "-name@collection#stack".
class EventLog {
public:
    // The listeners hold this object's address, so the log must stay where it was made, and the
    // inventory must outlive it.
    explicit EventLog(Inventory& inventory) : _inventory(inventory) {
        _inventory.OnItemAdded().AddListener(
            Inventory::AddedEvent::Listener::Bind<&EventLog::Added>(this));
        _inventory.OnItemRemoved().AddListener(
            Inventory::RemovedEvent::Listener::Bind<&EventLog::Removed>(this));
    }
    // A listener is found by equality, and a binding of the same method and object equals the
    // first one, so no handle has to be kept. Without the removal the inventory would go on
    // calling a log that is gone.
    ~EventLog() {
        _inventory.OnItemAdded().RemoveListener(
            Inventory::AddedEvent::Listener::Bind<&EventLog::Added>(this));
        _inventory.OnItemRemoved().RemoveListener(
            Inventory::RemovedEvent::Listener::Bind<&EventLog::Removed>(this));
    }
    std::vector<std::string> lines;

private:
    // Three potions at stack 1 read "potion@Secondary#1x3". The item and the collection must both
    // be set, as they are in an event.
    static std::string Text(const ItemInfo& info) {
        return info.item->Name() + "@" + info.collection->Purpose() + "#" +
               std::to_string(info.stack) + "x" + std::to_string(info.amount);
    }
    void Added(const ItemInfo& info, int32_t stack) {
        // The stack passed beside the info is written as well, so a test sees when the two
        // disagree.
        lines.push_back("+" + Text(info) + " stack " + std::to_string(stack));
    }
    // The info still names the collection and the stack that the item had before it was taken out.
    void Removed(const ItemInfo& info) { lines.push_back("-" + Text(info)); }

    Inventory& _inventory;
};

class InventoryTest : public InventoryFixture {};

TEST_F(InventoryTest, AddingToSecondaryFiresAddedAndRemovingFiresRemoved) {
    EventLog log(*hero);
    auto first = Make("card");
    auto second = Make("potion");
    ItemInfo a = hero->Add("Secondary", first);
    ItemInfo b = hero->Add("Secondary", second, 3);
    ASSERT_EQ(a.item, first);
    EXPECT_EQ(b.amount, 3);
    // Being added gives the item its identity, and 0 is not a valid one.
    EXPECT_NE(first->Id(), 0);
    EXPECT_NE(first->Id(), second->Id());
    EXPECT_EQ(first->Owner(), hero);

    EXPECT_TRUE(hero->Remove(*first));
    EXPECT_EQ(first->Owner(), nullptr);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"+card@Secondary#0x1 stack 0",
                                        "+potion@Secondary#1x3 stack 1", "-card@Secondary#0x1"}));
    // The potion moves from stack 1 to 0 without an event of its own: the log above holds three
    // lines.
    ASSERT_EQ(hero->GetCollection("Secondary")->Items().size(), 1u);
    EXPECT_EQ(hero->GetCollection("Secondary")->Items()[0].stack, 0) << "the rest closes up";
    EXPECT_EQ(hero->Find(second->Id()).item, second);
}

TEST_F(InventoryTest, AnItemIsInOnePlaceAndIdentitiesAreNotReused) {
    Log::Capture capture;
    auto item = Make("potion");
    hero->Add("Secondary", item);
    const int64_t id = item->Id();
    // A refused Add returns an info whose item is null; the item stays where it is.
    EXPECT_FALSE(hero->Add("Relic", item).item) << "already held";
    // The owner is a single one across the whole registry, so another inventory refuses the item
    // too.
    EXPECT_FALSE(InventoryRegistry::Find("Shop")->Add("Secondary", item).item);
    hero->Remove(*item);
    EXPECT_FALSE(hero->Remove(*item)) << "no longer held";
    auto other = Make("potion");
    hero->Add("Secondary", other);
    // The first potion is out of the inventory, yet its number is not handed to the next item.
    EXPECT_GT(other->Id(), id);
    hero->Add("Secondary", item);
    EXPECT_EQ(item->Id(), id) << "an item keeps a free identity";
    // The two refused adds and the second removal make 3.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
}

TEST_F(InventoryTest, SlotPrimitivesFireRemoveThenAdd) {
    auto sword = Make("sword");
    auto axe = Make("axe");
    ASSERT_TRUE(hero->IsSlotCollection("Equipped"));
    EXPECT_FALSE(hero->IsSlotCollection("Secondary"));
    // The slot is chosen by the item's category; here the slot and the category happen to share
    // the name "Weapons".
    EXPECT_EQ(hero->TargetSlot("Equipped", *sword), "Weapons");
    EXPECT_FALSE(hero->ItemInSlot("Equipped", "Weapons").item);
    hero->Add("Equipped", sword);
    EXPECT_EQ(hero->ItemInSlot("Equipped", "Weapons").item, sword) << "Add finds the slot";

    // The log starts after the sword was put on, so that event is not among the lines compared
    // below.
    EventLog log(*hero);
    {
        // The inner scope limits the count to the three refused calls.
        Log::Capture capture;
        EXPECT_FALSE(hero->AddToSlot("Equipped", "Weapons", axe).item) << "occupied";
        EXPECT_FALSE(hero->AddToSlot("Equipped", "Head", axe).item) << "another category";
        EXPECT_FALSE(hero->AddToSlot("Equipped", "Feet", axe).item) << "no such slot";
        EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    }
    EXPECT_TRUE(hero->RemoveFromSlot("Equipped", "Weapons"));
    EXPECT_EQ(hero->AddToSlot("Equipped", "Weapons", axe).item, axe);
    // The refused attempts left no line. Replacing an item takes two calls, the removal first,
    // because an occupied slot is not overwritten.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"-sword@Equipped#0x1", "+axe@Equipped#0x1 stack 0"}));
    EXPECT_FALSE(hero->RemoveFromSlot("Equipped", "Head")) << "an empty slot removes nothing";
}

TEST_F(InventoryTest, MissingCollectionsSlotsAndDefinitionsDoNothingWithAWarning) {
    Log::Capture capture;
    EventLog log(*hero);
    auto potion = Make("potion");
    EXPECT_FALSE(hero->Add("Nowhere", potion).item);
    EXPECT_FALSE(hero->Add("Equipped", potion).item) << "no slot takes potions";
    // The result is empty when no slot fits, unlike the slot name that the sword gets.
    EXPECT_FALSE(hero->TargetSlot("Equipped", *potion));
    EXPECT_FALSE(hero->ItemInSlot("Nowhere", "Weapons").item);
    EXPECT_FALSE(hero->RemoveFromSlot("Equipped", "Feet"));
    // An unknown definition gives null and not an empty item, so callers have to check the
    // pointer.
    EXPECT_EQ(Make("dragon"), nullptr);
    EXPECT_TRUE(log.lines.empty());
    // The six calls above make 6 warnings in all, and none of them raised an event.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 6);
    // A failed Add must not leave the item marked as held, or it could not be added anywhere
    // later.
    EXPECT_EQ(potion->Owner(), nullptr);
}

TEST_F(InventoryTest, AttributesAreLookedUpOnTheOverrideThenDefinitionThenCategory) {
    auto sword = Make("sword");
    // The definition declares CardRarity as an int, so an int override is accepted; the cases
    // below need it in place.
    ASSERT_TRUE(sword->SetOverride("CardRarity", AttributeValue(int32_t{2})));
    // The value read as an int, or as a float where the case asks for one; "none" when none.
    const auto read = [&sword](const std::string& attribute, bool asFloat) -> std::string {
        if (asFloat) {
            const float* f = sword->Get<float>(attribute);
            // The text form is "2.500000", and its first three characters give "2.5".
            return f == nullptr ? "none" : std::to_string(*f).substr(0, 3);
        }
        const int32_t* i = sword->Get<int32_t>(attribute);
        return i == nullptr ? "none" : std::to_string(*i);
    };
    struct Case {
        const char* attribute;
        bool asFloat;
        const char* expected;
        bool logged;
    };
    const Case cases[] = {
        {"CardRarity", false, "2", false},  // the override over the definition's 0
        {"Rarity", false, "3", false},      // the definition over the category's 1
        {"Weight", true, "2.5", false},     // the category alone
        {"Colour", false, "none", true},    // declared nowhere
        {"Skills", false, "none", true},    // a text list, asked as an int
        {"Weight", false, "none", true},    // a float, asked as an int
    };
    for (const Case& c : cases) {
        // One capture for each case ties the warning to that single look-up.
        Log::Capture capture;
        EXPECT_EQ(read(c.attribute, c.asFloat), c.expected) << c.attribute;
        // A missing attribute and a wrong kind both give null with one warning; there is no
        // conversion, so Weight asked as an int is not rounded to 2.
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.logged ? 1 : 0) << c.attribute;
    }
    const auto* skills = sword->Get<std::vector<std::string>>("Skills");
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(*skills, std::vector<std::string>{"a"});

    Log::Capture capture;
    // An override can replace a declared attribute but not bring in a new one, and it has to keep
    // the declared kind.
    EXPECT_FALSE(sword->SetOverride("Colour", AttributeValue(int32_t{1}))) << "not declared";
    EXPECT_FALSE(sword->SetOverride("Rarity", AttributeValue(1.5f))) << "wrong kind";
    EXPECT_TRUE(sword->SetOverride("Weight", AttributeValue(4.0f))) << "the category declares it";
    // Just the two refused overrides warn; the accepted one for Weight is silent.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_EQ(Make("card")->Get<std::string>("CardId"), nullptr) << "declared without default";
}

TEST_F(InventoryTest, OverridesIdentitiesAmountsAndSlotsSurviveSaveAndLoad) {
    auto card = Make("card");
    card->SetOverride("CardId", AttributeValue(std::string("card_x")));
    card->SetOverride("CardPosition", AttributeValue(Vector3(1.5f, -2.0f, 0.25f)));
    card->SetOverride("CardRarity", AttributeValue(int32_t{3}));
    card->SetOverride("Flag", AttributeValue(true));
    auto helm = Make("helm");
    auto potion = Make("potion");
    auto relic = Make("sword");
    relic->SetOverride("Skills", AttributeValue(std::vector<std::string>{"b", "c"}));
    // This filler takes the first identity and is removed again before the save, so the record
    // starts with a gap that the load has to keep.
    hero->Add("Secondary", Make("potion"));  // a gap in the identities once removed
    hero->Add("Secondary", card);
    hero->Add("Equipped", helm);
    hero->Add("Secondary", potion, 5);
    hero->Add("Relic", relic);
    // The filler was added first, so it is at index 0 of "Secondary".
    hero->Remove(*hero->GetCollection("Secondary")->Items()[0].item);
    const std::string saved = InventoryRegistry::SaveData();

    // The clear leaves the relic in place, so the load below also has to replace an item that is
    // still held.
    hero->Clear();
    // The record was made while the shop was empty, so this axe must be gone after the load.
    InventoryRegistry::Find("Shop")->Add("Secondary", Make("axe"));
    EventLog log(*hero);
    ASSERT_TRUE(InventoryRegistry::LoadSaveData(saved));
    EXPECT_TRUE(log.lines.empty()) << "a load raises no event";
    // Saving again gives the same text, which covers order, amounts, slots and overrides in one
    // comparison.
    EXPECT_EQ(InventoryRegistry::SaveData(), saved);
    EXPECT_EQ(InventoryRegistry::Find("Shop")->Items().size(), 0u) << "replaced by the record";

    // The old card object still knows its identity after the clear, and that is how its restored
    // counterpart is found.
    ItemInfo c = hero->Find(card->Id());
    ASSERT_TRUE(c.item);
    // Pointers taken before a load do not lead to the restored items; code that has to survive a
    // load must keep the identity.
    EXPECT_NE(c.item, card) << "a new item, the same identity";
    EXPECT_EQ(*c.item->Get<std::string>("CardId"), "card_x");
    EXPECT_EQ(*c.item->Get<Vector3>("CardPosition"), Vector3(1.5f, -2.0f, 0.25f));
    EXPECT_EQ(*c.item->Get<int32_t>("CardRarity"), 3);
    EXPECT_TRUE(*c.item->Get<bool>("Flag"));
    EXPECT_EQ(hero->Find(potion->Id()).amount, 5);
    EXPECT_EQ(hero->ItemInSlot("Equipped", "Head").item->Id(), helm->Id());
    EXPECT_EQ(*hero->Find(relic->Id()).item->Get<std::vector<std::string>>("Skills"),
              (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(hero->Find(relic->Id()).collection->Purpose(), "Relic");

    auto next = Make("potion");
    hero->Add("Secondary", next);
    // The relic was the last item added before the save, so it has the highest identity in the
    // record.
    EXPECT_GT(next->Id(), relic->Id()) << "new identities follow the loaded ones";
}

TEST_F(InventoryTest, ABrokenRecordChangesNothing) {
    auto potion = Make("potion");
    hero->Add("Secondary", potion);
    const std::string before = InventoryRegistry::SaveData();
    // Wraps the entry in an otherwise valid record, so that the entry is the one thing wrong with
    // it.
    const auto item = [](const std::string& fields) {
        return R"({"version": 1, "inventories": [{"name": "Hero", "collections": [
                   {"purpose": "Secondary", "items": [)" +
               fields + "]}]}]}";
    };
    // The first seven are wrong as a whole: no JSON object, a missing or unknown version, a wrong
    // shape, an inventory without a name. The others have one bad entry: an identity that is
    // missing, 0 or a fraction, an amount of 0, a wrong type for the definition or slot, an
    // override without a kind, and the identity 4 used twice.
    const std::string broken[] = {
        "",
        "not json",
        "[]",
        R"({"inventories": []})",
        R"({"version": 2, "inventories": []})",
        R"({"version": 1, "inventories": {}})",
        R"({"version": 1, "inventories": [{"collections": []}]})",
        item(R"({"definition": "potion", "amount": 1})"),
        item(R"({"definition": "potion", "id": 0, "amount": 1})"),
        item(R"({"definition": "potion", "id": 1, "amount": 0})"),
        item(R"({"definition": "potion", "id": 1.5, "amount": 1})"),
        item(R"({"definition": 7, "id": 1, "amount": 1})"),
        item(R"({"definition": "potion", "id": 1, "amount": 1, "slot": 3})"),
        item(R"({"definition": "potion", "id": 1, "amount": 1, "overrides": [{"name": "x"}]})"),
        item(R"({"definition": "potion", "id": 4, "amount": 1},
                {"definition": "potion", "id": 4, "amount": 1})"),
    };
    for (const std::string& text : broken) {
        Log::Capture capture;
        EXPECT_FALSE(InventoryRegistry::LoadSaveData(text)) << text;
        // The saved text stands for the whole state, so a record applied in part would show up
        // here.
        EXPECT_EQ(InventoryRegistry::SaveData(), before) << text;
        // The very same object is still held, so the old items were not thrown away and rebuilt.
        EXPECT_EQ(potion->Owner(), hero) << text;
        // A refused record is reported once, as an error, while a dropped entry in an accepted
        // record is a warning.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << text;
    }
}

TEST_F(InventoryTest, EntriesThatCannotBeRestoredAreDroppedWithAWarning) {
    // This record is well formed but does not fit the database, so the load accepts it and leaves
    // out what has no place. Entries are taken in order: the sword gets the slot "Weapons", and
    // the axe after it finds the slot taken.
    const std::string record = R"({"version": 1, "inventories": [
      {"name": "Hero", "collections": [
        {"purpose": "Equipped", "items": [
          {"definition": "sword", "id": 1, "amount": 1, "slot": "Weapons"},
          {"definition": "axe", "id": 2, "amount": 1, "slot": "Weapons"},
          {"definition": "axe", "id": 3, "amount": 1, "slot": "Head"},
          {"definition": "helm", "id": 4, "amount": 1, "slot": "Feet"}]},
        {"purpose": "Secondary", "items": [
          {"definition": "dragon", "id": 5, "amount": 1},
          {"definition": "potion", "id": 6, "amount": 1, "slot": "Weapons"},
          {"definition": "card", "id": 7, "amount": 2, "overrides": [
            {"name": "CardId", "kind": "text", "value": "c1"},
            {"name": "CardRarity", "kind": "text", "value": "high"},
            {"name": "CardRarity", "kind": "int", "value": "high"},
            {"name": "Colour", "kind": "int", "value": 1},
            {"name": "CardPosition", "kind": "matrix", "value": [1, 2, 3]}]}]},
        {"purpose": "Basement", "items": [{"definition": "potion", "id": 8, "amount": 1}]}]},
      {"name": "Market", "collections": []}]})";
    Log::Capture capture;
    ASSERT_TRUE(InventoryRegistry::LoadSaveData(record));
    // Taken slot, wrong category, unknown slot, unknown definition, slot outside a slot
    // collection, four overrides, an unknown collection and an unknown inventory.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 11);
    std::vector<std::string> names;
    for (const ItemInfo& info : hero->Items())
        names.push_back(info.item->Name() + "#" + std::to_string(info.item->Id()));
    // Two of the eight entries remain, with the identities from the record; a dropped entry does
    // not stop those after it.
    EXPECT_EQ(names, (std::vector<std::string>{"sword#1", "card#7"}));
    const Item& card = *hero->Find(7).item;
    EXPECT_EQ(hero->Find(7).amount, 2);
    EXPECT_EQ(*card.Get<std::string>("CardId"), "c1");
    // Of the five overrides CardId alone fits, and the card itself is kept without the other four.
    EXPECT_EQ(card.Overrides().size(), 1u);
}

TEST_F(InventoryTest, TheClearKeepsTheRelicAndFiresNothing) {
    auto relic = Make("sword");
    auto worn = Make("helm");
    auto card = Make("card");
    // "Relic" is the collection marked keptOnClear in the database, and this is what saves the
    // sword from the clear.
    hero->Add("Relic", relic);
    hero->Add("Equipped", worn);
    hero->Add("Secondary", card);
    EventLog log(*hero);
    hero->Clear();
    // Code that follows the inventory through its events does not hear of a clear and has to be
    // told in another way.
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(hero->Items().size(), 1u);
    // Items lists hidden collections too: the relic is the one item left and it is found here.
    EXPECT_EQ(hero->Items()[0].item, relic);
    EXPECT_FALSE(hero->ItemInSlot("Equipped", "Head").item);
    EXPECT_EQ(worn->Owner(), nullptr);
    EXPECT_TRUE(hero->GetCollection("Relic")->Hidden());
    // The clear took the owner off the helm and emptied its slot; if either had stayed, this Add
    // would be refused.
    EXPECT_TRUE(hero->Add("Equipped", worn).item) << "a cleared item can be taken again";
}

TEST_F(InventoryTest, TheRegistryKeepsItsOrder) {
    // One collection without slots and with neither flag set.
    platform::InventoryLayout layout{"Chest", {{"Secondary", {}, false, false}}};
    auto db = platform::ItemDatabase::Parse(kTestDatabase, "test");
    // The registry takes ownership, and the returned pointer is borrowed from it.
    Inventory* chest = InventoryRegistry::Register(std::make_unique<Inventory>(layout, db));
    ASSERT_NE(chest, nullptr);
    std::vector<std::string> names;
    for (const auto& inventory : InventoryRegistry::All())
        names.push_back(inventory->Name());
    // Inventories stand in the order they were registered, those of the database first, so First
    // still gives the hero.
    EXPECT_EQ(names, (std::vector<std::string>{"Hero", "Shop", "Chest"}));
    EXPECT_EQ(InventoryRegistry::First(), hero);
    Log::Capture capture;
    // The name "Chest" is taken, so the second inventory is refused with null and the count stays
    // at 3.
    EXPECT_EQ(InventoryRegistry::Register(std::make_unique<Inventory>(layout, db)), nullptr)
        << "names are unique";
    EXPECT_EQ(InventoryRegistry::All().size(), 3u);
}

// Parsing needs no registry and no scene, so this is a plain test without the fixture.
TEST(ItemDatabaseTest, EntriesThatDoNotReadAreProblems) {
    Log::Capture capture;
    auto db = platform::ItemDatabase::Parse(R"({"version": 1,
      "categories": [{"name": "A"}, {"name": "A"}],
      "definitions": [
        {"name": "x", "category": "B", "attributes": [
          {"name": "n", "kind": "integer"}, {"name": "m", "kind": "int", "value": "1"},
          {"name": "ok", "kind": "vector3", "value": [1, 2, 3]}]},
        {"name": "x"}],
      "inventories": [{"name": "I", "collections": [
        {"purpose": "P", "slots": [{"name": "s", "category": "C"}]}]}]})",
                                            "test");
    // Faulty entries do not make the parse fail: the database comes back with what could be read
    // and a list of problems.
    ASSERT_NE(db, nullptr);
    // The problems are compared in order: categories first, then definitions, then inventories.
    EXPECT_EQ(
        db->Problems(),
        (std::vector<std::string>{
            "category \"A\" is declared twice", "definition \"x\": unknown category \"B\"",
            "definition \"x\": attribute \"n\" has the unknown kind \"integer\"",
            "definition \"x\": attribute \"m\" has a value that is not int",
            "definition \"x\" is declared twice",
            "inventory \"I\" collection \"P\": slot \"s\" takes the unknown category \"C\""}));
    // Attributes "n" and "m" were dropped and "ok" stayed. The second "x" has no attributes, so a
    // count of 1 also shows that the first declaration is the one kept.
    EXPECT_EQ(db->FindDefinition("x")->attributes.size(), 1u);
    // A missing version or text that is not JSON gives null, since there is no database that could
    // carry a list of problems.
    EXPECT_EQ(platform::ItemDatabase::Parse("{}", "test"), nullptr) << "no version";
    EXPECT_EQ(platform::ItemDatabase::Parse("[", "test"), nullptr);
}

}  // namespace
