/*
 * Collects every finding in one list instead of stopping at the first, going from the database
 * alone to its agreement with the configuration tables. A database that does not load ends the run
 * at once, and absent tables end it before the TbEquip rows are compared. Attribute values are
 * read only after their presence and kind have been tested, because a wrong kind is itself
 * something to report and must not throw here.
 */
#include "run/ItemDatabaseCheck.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <variant>

#include "config/CfgEquip.h"
#include "config/ConfigManager.h"
#include "config/Equip.h"
#include "config/QuarnConfigManager.h"
#include "config/Skill.h"
#include "config/Tables.h"
#include "platform/base/Log.h"
#include "platform/inventory/ItemDatabase.h"
#include "run/EquipHelper.h"

namespace {

using platform::AttributeKind;
using platform::ItemDefinition;

// The equipment parts by equipType, and the category and slot of each.
constexpr std::array<const char*, 4> kPartCategories = {"Weapons", "Head", "Clothing", "Back"};

// An attribute name and the one kind its value may have.
struct Named {
    const char* name;
    AttributeKind kind;
};
// Checked only where a definition carries the attribute; a missing one is no fault at this stage.
constexpr Named kGameAttributes[] = {
    {EquipHelper::kSkills, AttributeKind::TextList},
    {EquipHelper::kSlotPointSkills, AttributeKind::TextList},
    {EquipHelper::kCardRarity, AttributeKind::Int},
    {"CfgEquipId", AttributeKind::Int},
};

// Null means the definition lacks the attribute. An attribute that is found can still have no
// value, so callers test that separately. The pointer leads into the definition and lasts no
// longer than it.
const platform::ItemAttribute* AttributeOf(const ItemDefinition& d, const char* name) {
    auto it = d.attributes.find(name);
    return it == d.attributes.end() ? nullptr : &it->second;
}

// Answers true when the lookup throws, so a record file that fails to load does not produce one
// more issue for each definition that refers to it.
bool HasCfgEquip(int32_t id) {
    try {
        return ConfigManager::GetCfg<CfgEquip>(id, false) != nullptr;
    } catch (const std::exception&) {
        // A record file that does not load is the configuration check's to report.
        return true;
    }
}

// The CfgEquip id a TbEquip row's name stands for (its decimal text); 0 for any other name.
std::int32_t RecordIdOf(const std::string& name) {
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a positive number: "12" gives 12, while "12a", "-3" and "0" give 0.
    if (ec != std::errc() || end != name.data() + name.size() || id <= 0)
        return 0;
    // A number that names no record also gives 0, so a row whose id merely looks numeric is not
    // asked for a "CfgEquipId".
    try {
        return ConfigManager::GetCfg<CfgEquip>(id, false) != nullptr ? id : 0;
    } catch (const std::exception&) {
        return 0;  // the configuration check reports a record file that does not load
    }
}

}  // namespace

std::vector<ContentIssue> ItemDatabaseCheck::Run(std::string_view databasePath) {
    std::vector<ContentIssue> issues;
    const std::string file(databasePath);
    std::shared_ptr<const platform::ItemDatabase> db;
    {
        // The capture ends with this block, so only the messages of the load are held back.
        platform::Log::Capture quiet;  // the problems are reported below, once
        db = platform::ItemDatabase::Load(databasePath);
    }
    if (!db) {
        issues.push_back({file, "", "the item database is missing or is not a database"});
        return issues;
    }
    // Entries that did not read do not end the check; what was loaded is still examined below.
    for (const std::string& problem : db->Problems())
        issues.push_back({file, "", problem});

    for (const auto& d : db->Definitions()) {
        const std::string row = "definition \"" + d->name + "\"";
        for (const Named& n : kGameAttributes) {
            const platform::ItemAttribute* a = AttributeOf(*d, n.name);
            // The kind is compared even when the attribute has no value.
            if (a != nullptr && a->kind != n.kind) {
                issues.push_back({file, row,
                                  std::string("\"") + n.name + "\" must be " +
                                      std::string(platform::AttributeKindName(n.kind))});
            }
        }
        const platform::ItemAttribute* cfgId = AttributeOf(*d, "CfgEquipId");
        // The value and kind tests must come before std::get, which throws on another kind. A
        // wrong kind was already reported by the loop above, so it is passed over here.
        if (cfgId != nullptr && cfgId->value && cfgId->kind == AttributeKind::Int &&
            !HasCfgEquip(std::get<int32_t>(*cfgId->value))) {
            issues.push_back({file, row,
                              "CfgEquipId " + std::to_string(std::get<int32_t>(*cfgId->value)) +
                                  " is not a CfgEquip id"});
        }
    }
    for (const char* card : {"PlayerCard", "PlayerCardPackage"}) {
        if (db->FindDefinition(card) == nullptr)
            issues.push_back({file, "", std::string("no definition \"") + card + "\""});
    }

    if (db->Inventories().empty()) {
        issues.push_back({file, "", "no inventory: the first one is the hero's"});
    } else {
        // Only the first inventory is examined; others may be laid out freely.
        const platform::InventoryLayout& hero = db->Inventories().front();
        const platform::InventoryLayout::Collection* equipped = nullptr;
        const platform::InventoryLayout::Collection* secondary = nullptr;
        const platform::InventoryLayout::Collection* relic = nullptr;
        // The loop does not stop at a match, so of two collections with the same purpose the later
        // one is checked.
        for (const auto& c : hero.collections) {
            if (c.purpose == "Equipped")
                equipped = &c;
            if (c.purpose == "Secondary")
                secondary = &c;
            if (c.purpose == "Relic")
                relic = &c;
        }
        const std::string where = "inventory \"" + hero.name + "\"";
        // The slot count is settled first because the loop below indexes the slots by part; a
        // wrong count gives this one issue and no slot issues.
        if (equipped == nullptr || equipped->slots.size() != kPartCategories.size()) {
            issues.push_back({file, where, "\"Equipped\" needs one slot per equipment part"});
        } else {
            // Order matters as well as content: the slot index is the equipType, so slot 2 must
            // have both the name and the category "Clothing".
            for (size_t i = 0; i < kPartCategories.size(); ++i) {
                if (equipped->slots[i].name != kPartCategories[i] ||
                    equipped->slots[i].category != kPartCategories[i]) {
                    issues.push_back({file, where,
                                      std::string("slot ") + std::to_string(i) +
                                          " of \"Equipped\" must be " + kPartCategories[i]});
                }
            }
        }
        if (secondary == nullptr)
            issues.push_back({file, where, "no collection \"Secondary\""});
        if (relic == nullptr || !relic->keptOnClear)
            issues.push_back({file, where, "\"Relic\" must exist and be kept on clear"});
    }

    // Everything above needs only the database and the CfgEquip records; the rest compares against
    // the tables.
    if (!QuarnConfigManager::GetInst().HasTables())
        return issues;  // reported by the tables
    const QuarnConfig::Tables& tables = QuarnConfigManager::GetInst().GetTables();
    const auto& equips = tables.TbEquip().DataList();
    for (size_t i = 0; i < equips.size(); ++i) {
        const QuarnConfig::Equip& e = *equips[i];
        // Rows are counted from 1 in the messages, so index 0 is reported as row 1.
        const std::string row = "TbEquip row " + std::to_string(i + 1) + " (id " + e.id() + ")";
        const ItemDefinition* d = db->FindDefinition(e.id());
        if (d == nullptr) {
            issues.push_back({file, row, "has no item definition"});
            continue;
        }
        // The range test guards the array index below: an equipType of -1 or 4 has no entry in
        // kPartCategories.
        const bool knownPart =
            e.equipType() >= 0 && static_cast<size_t>(e.equipType()) < kPartCategories.size();
        // The order of these tests matters, since each one makes the next safe to evaluate: first
        // the index, then the category pointer, then the name.
        if (!knownPart || d->category == nullptr ||
            d->category->name != kPartCategories[static_cast<size_t>(e.equipType())]) {
            issues.push_back({file, row,
                              "its definition is not of the category of equipType " +
                                  std::to_string(e.equipType())});
        }
        // Applies only to rows named by a record: a row with id "12", where CfgEquip 12 exists,
        // needs an Int attribute of exactly 12. Missing, empty, wrongly typed and different values
        // all give the same issue.
        if (const std::int32_t record = RecordIdOf(e.id()); record != 0) {
            const platform::ItemAttribute* cfgId = AttributeOf(*d, "CfgEquipId");
            if (cfgId == nullptr || !cfgId->value || cfgId->kind != AttributeKind::Int ||
                std::get<int32_t>(*cfgId->value) != record) {
                issues.push_back({file, row,
                                  "its definition must carry \"CfgEquipId\" " +
                                      std::to_string(record) + ", the CfgEquip id it is named by"});
            }
        }
        const platform::ItemAttribute* skills = AttributeOf(*d, EquipHelper::kSkills);
        // Without a readable list there is nothing to walk, so the row ends here. An empty list
        // passes.
        if (skills == nullptr || !skills->value || skills->kind != AttributeKind::TextList) {
            issues.push_back({file, row, "its definition has no \"Skills\" list"});
            continue;
        }
        for (const std::string& id : std::get<std::vector<std::string>>(*skills->value)) {
            // Each unknown id gets its own issue, so one row can add several.
            if (tables.TbSkill().GetOrDefault(id) == nullptr)
                issues.push_back({file, row, "\"Skills\" id \"" + id + "\" is not a TbSkill id"});
        }
    }
    return issues;
}
