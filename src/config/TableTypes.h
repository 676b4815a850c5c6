// The 25 configuration tables, in load order. Each is a Table over its row record with the key
// field and key type of its content (see Table.h); Tables holds one of each. Fourteen tables key
// on a text and eleven on a 32-bit integer; TbLevel keys on Layer, TbItemType on key, every other
// table on id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/BattleEvent.h"
#include "config/BattleEventOption.h"
#include "config/Bless.h"
#include "config/Card.h"
#include "config/CardCompose.h"
#include "config/CardPackage.h"
#include "config/CardRarity.h"
#include "config/Equip.h"
#include "config/EquipAttributes.h"
#include "config/Gene.h"
#include "config/Genealogy.h"
#include "config/GenerateMonster.h"
#include "config/GenerateName.h"
#include "config/GenerateRole.h"
#include "config/Gift.h"
#include "config/ItemType.h"
#include "config/JsonNode.h"
#include "config/Level.h"
#include "config/LevelShop.h"
#include "config/MLAgentAction.h"
#include "config/Monster.h"
#include "config/MonsterEliteUp.h"
#include "config/MonsterSkill.h"
#include "config/Skill.h"
#include "config/State.h"
#include "config/Store.h"
#include "config/Table.h"

namespace QuarnConfig {

// Table uses a traits struct through its types and static members and creates no object of it. A
// further table needs a struct and alias like these, plus a member, an accessor and a LoadTable
// initialiser in Tables.
struct TbBattleEventTraits {
    using Row = BattleEvent;
    using Key = std::int32_t;
    // Also decides the file: Tables::FileNameOf lowers it to "tbbattleevent" for the loader, so
    // renaming it requests another resource. Table::Get quotes it unchanged in its not-found
    // message.
    static constexpr std::string_view Name = "TbBattleEvent";
    // Serves messages only: Table looks this field up in the raw element to describe a failing
    // row, and names it in duplicate and not-found errors. The real key comes from KeyOf, so both
    // must refer to the same field.
    static constexpr std::string_view KeyField = "id";
    // decltype(auto) keeps the accessor's exact return type, so an accessor returning a const
    // reference hands out the row's own value without a temporary. The map then makes its own copy
    // of the key.
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    // Must return a non-null row, because Table's constructor dereferences the result unchecked. A
    // ConfigFormatError thrown here gains the row number on its way out; other exception types
    // pass through without it.
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeBattleEvent(node);
    }
};
using TbBattleEvent = Table<TbBattleEventTraits>;

// Each Table has its own map, so an id used here may also occur in TbBattleEvent; uniqueness is
// required only within one table.
struct TbBattleEventOptionTraits {
    using Row = BattleEventOption;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbBattleEventOption";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeBattleEventOption(node);
    }
};
using TbBattleEventOption = Table<TbBattleEventOptionTraits>;

// With a std::string key, Table's KeyArg becomes std::string_view. The transparent hash and
// std::equal_to<> let find take that view directly, so callers need not build a string.
struct TbEquipTraits {
    using Row = Equip;
    using Key = std::string;
    static constexpr std::string_view Name = "TbEquip";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeEquip(node); }
};
using TbEquip = Table<TbEquipTraits>;

// With ids 4, 9, 4 the third row is not inserted, and the build fails with "duplicate key 4 in id
// (already the key of row 1)". The row number is the list index plus one.
struct TbEquipAttributesTraits {
    using Row = EquipAttributes;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbEquipAttributes";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeEquipAttributes(node);
    }
};
using TbEquipAttributes = Table<TbEquipAttributesTraits>;

// Table reserves no integer as "none": a zero or negative id that the row reader accepts is filed
// like any other. Absence shows only as the null from GetOrDefault or the error from Get.
struct TbGiftTraits {
    using Row = Gift;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbGift";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeGift(node); }
};
using TbGift = Table<TbGiftTraits>;

// Keyed by the field named key instead of id, so KeyField and KeyOf both differ from the usual
// pattern and have to change together.
struct TbItemTypeTraits {
    using Row = ItemType;
    using Key = std::string;
    static constexpr std::string_view Name = "TbItemType";
    // Shows up in messages: a failed Get("x") says TbItemType has no row with key "x".
    static constexpr std::string_view KeyField = "key";
    static decltype(auto) KeyOf(const Row& row) { return row.key(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeItemType(node);
    }
};
using TbItemType = Table<TbItemTypeTraits>;

// An empty text is an ordinary key to Table. One row with an empty id is filed if the reader
// accepts it, and a second one is a duplicate.
struct TbGenerateMonsterTraits {
    using Row = GenerateMonster;
    using Key = std::string;
    static constexpr std::string_view Name = "TbGenerateMonster";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeGenerateMonster(node);
    }
};
using TbGenerateMonster = Table<TbGenerateMonsterTraits>;

// TbMonster and TbGenerateMonster both key on text but are unrelated class types, since each is
// Table over a different traits struct; one cannot be passed where the other is expected.
struct TbMonsterTraits {
    using Row = Monster;
    using Key = std::string;
    static constexpr std::string_view Name = "TbMonster";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeMonster(node); }
};
using TbMonster = Table<TbMonsterTraits>;

// Integer key, unlike the text key of TbMonster: a monster's id does not compile as a look-up
// argument here.
struct TbMonsterSkillTraits {
    using Row = MonsterSkill;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbMonsterSkill";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeMonsterSkill(node);
    }
};
using TbMonsterSkill = Table<TbMonsterSkillTraits>;

// The key is the layer number held in the row, not the row's position. Rows with Layer 1, 3, 2
// stay in that order in DataList, Get(2) returns the third, and GetOrDefault(4) gives null.
struct TbLevelTraits {
    using Row = Level;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbLevel";
    // The capital L matters because JSON field names compare exactly. Written as "layer", rows
    // would still load, but error messages would lose the part that gives the layer.
    static constexpr std::string_view KeyField = "Layer";
    static decltype(auto) KeyOf(const Row& row) { return row.Layer(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeLevel(node); }
};
using TbLevel = Table<TbLevelTraits>;

// Text key although TbLevel uses an integer, so a layer number cannot serve directly as a look-up
// argument.
struct TbLevelShopTraits {
    using Row = LevelShop;
    using Key = std::string;
    static constexpr std::string_view Name = "TbLevelShop";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeLevelShop(node);
    }
};
using TbLevelShop = Table<TbLevelShopTraits>;

struct TbMLAgentActionTraits {
    using Row = MLAgentAction;
    using Key = std::string;
    // Lowering affects every letter and adds no separators, so the file asked for is
    // "tbmlagentaction".
    static constexpr std::string_view Name = "TbMLAgentAction";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeMLAgentAction(node);
    }
};
using TbMLAgentAction = Table<TbMLAgentActionTraits>;

// The row type's own Deserialize function is called by name, so pairing Row with another record's
// reader fails to compile.
struct TbMonsterEliteUpTraits {
    using Row = MonsterEliteUp;
    using Key = std::string;
    static constexpr std::string_view Name = "TbMonsterEliteUp";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeMonsterEliteUp(node);
    }
};
using TbMonsterEliteUp = Table<TbMonsterEliteUpTraits>;

// Despite the similar name, TbGenealogy is separate: this table keys on text and loads "tbgene",
// that one keys on an integer and loads "tbgenealogy".
struct TbGeneTraits {
    using Row = Gene;
    using Key = std::string;
    static constexpr std::string_view Name = "TbGene";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeGene(node); }
};
using TbGene = Table<TbGeneTraits>;

// Integer key, so Table takes and hashes the number by value and no string view is involved.
struct TbGenealogyTraits {
    using Row = Genealogy;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbGenealogy";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeGenealogy(node);
    }
};
using TbGenealogy = Table<TbGenealogyTraits>;

// Rows are separate heap objects owned by the table, so a pointer or reference from a look-up
// stays valid as long as the table lives, and no longer.
struct TbSkillTraits {
    using Row = Skill;
    using Key = std::string;
    static constexpr std::string_view Name = "TbSkill";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeSkill(node); }
};
using TbSkill = Table<TbSkillTraits>;

// KeyOf returns a reference to the _id inside the State; it is used only after the table has taken
// ownership of the row.
struct TbStateTraits {
    using Row = State;
    using Key = std::string;
    static constexpr std::string_view Name = "TbState";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeState(node); }
};
using TbState = Table<TbStateTraits>;

// The view passed to a look-up need only live for the call, because the map holds its own string
// keys.
struct TbBlessTraits {
    using Row = Bless;
    using Key = std::string;
    static constexpr std::string_view Name = "TbBless";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeBless(node); }
};
using TbBless = Table<TbBlessTraits>;

// An empty JSON array is a valid file: it gives a table without rows, where GetOrDefault returns
// null and Get throws for every key.
struct TbCardTraits {
    using Row = Card;
    using Key = std::string;
    static constexpr std::string_view Name = "TbCard";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeCard(node); }
};
using TbCard = Table<TbCardTraits>;

// Keyed by its own integer id, not by a card's text id, so finding the entry for a card means
// going through DataList.
struct TbCardComposeTraits {
    using Row = CardCompose;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbCardCompose";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeCardCompose(node);
    }
};
using TbCardCompose = Table<TbCardComposeTraits>;

// A JSON root that is not an array, such as an object mapping ids to rows, is refused before Read
// is called.
struct TbCardPackageTraits {
    using Row = CardPackage;
    using Key = std::string;
    static constexpr std::string_view Name = "TbCardPackage";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeCardPackage(node);
    }
};
using TbCardPackage = Table<TbCardPackageTraits>;

// Numbers appear unquoted in messages: Get(7) on a table without that id says TbCardRarity has no
// row with id 7.
struct TbCardRarityTraits {
    using Row = CardRarity;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbCardRarity";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeCardRarity(node);
    }
};
using TbCardRarity = Table<TbCardRarityTraits>;

// Text keys appear in quotes, so Get("7") here would report id "7", which tells it apart from an
// integer key.
struct TbGenerateRoleTraits {
    using Row = GenerateRole;
    using Key = std::string;
    static constexpr std::string_view Name = "TbGenerateRole";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeGenerateRole(node);
    }
};
using TbGenerateRole = Table<TbGenerateRoleTraits>;

// Ids may have gaps, since the map is a hash table and not an array indexed by id; for file order,
// walk DataList.
struct TbGenerateNameTraits {
    using Row = GenerateName;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbGenerateName";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) {
        return Row::DeserializeGenerateName(node);
    }
};
using TbGenerateName = Table<TbGenerateNameTraits>;

// Last in the load order: by the time it is read the other tables are complete, and a failure here
// still discards them all. Store::id() returns by value, so KeyOf gives a plain integer.
struct TbStoreTraits {
    using Row = Store;
    using Key = std::int32_t;
    static constexpr std::string_view Name = "TbStore";
    static constexpr std::string_view KeyField = "id";
    static decltype(auto) KeyOf(const Row& row) { return row.id(); }
    static std::unique_ptr<Row> Read(const JsonNode& node) { return Row::DeserializeStore(node); }
};
using TbStore = Table<TbStoreTraits>;

}  // namespace QuarnConfig
