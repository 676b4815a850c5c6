// Rules of the run's fights: levels, wave templates, monsters, elite power-ups, the run
// director's action tables and the battle shops.
#include <cstdint>
#include <set>
#include <string>

#include "config/ContentRules.h"

namespace ContentRules {

namespace {

using QuarnConfig::Tables;

// The default run has 41 levels and grows by two with every cleared run; the content carries
// at least ten cleared runs.
constexpr std::int32_t kFirstRunLevels = 41;
// The 41 levels of the first run plus two for each of ten cleared runs: 41 + 2 * 10 = 61. Change
// it together with kFirstRunLevels.
constexpr std::int32_t kMinLevels = 61;
// A count, not a last value: races run from 0 to 4, so the range check must use >= where the kLast
// constants use >.
constexpr std::int32_t kRaceCount = 5;
constexpr std::int32_t kFirstRaceRule = 11001;
constexpr std::int32_t kLastRaceRule = 11005;
// Entry 0 is a placeholder, and the entries 1 to 10 are the actions.
constexpr std::size_t kActionValues = 11;
constexpr std::int32_t kLastGoodsType = 8;
constexpr std::size_t kShownProducts = 3;

// A template because levels and wave templates both carry such a list; it works with any indexable
// list whose entries have id, rate and count. The caller passes the table and row so that the
// finding names the owner of the list, and the index tells apart entries with the same package id.
template <typename LootList>
void CheckPackageLoot(const Tables& tables, std::string_view table, const std::string& row,
                      const LootList& items, Report& report) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const std::string where = "LootItems[" + std::to_string(i) + "]";
        if (tables.TbCardPackage().GetOrDefault(item.id()) == nullptr) {
            report.Add(table, row, where + ": " + Quote(item.id()) + " is not a TbCardPackage id");
        }
        // Both ends are allowed: 0 never drops and 100 always does, if the rate is read as the
        // percent the message describes.
        if (item.rate() < 0 || item.rate() > 100) {
            report.Add(table, row, where + ": rate must be a percent from 0 to 100");
        }
        if (item.count() < 1)
            report.Add(table, row, where + ": count must be at least 1");
    }
}

// Checks the numbering of the whole table first, then each row by itself. Row checks run even when
// the numbering is broken.
void CheckLevels(const Tables& tables, Report& report) {
    const auto& levels = tables.TbLevel();
    const auto& rows = levels.DataList();
    std::int32_t last = 0;
    // Counts up from level 1 until a key is missing, so last is the length of the unbroken run. If
    // level 1 itself is missing, last stays 0.
    while (levels.GetOrDefault(last + 1) != nullptr)
        ++last;
    // A level beyond a gap is a row that the walk did not reach, so the two counts differ. With
    // levels 1, 2 and 4, last is 2 but there are 3 rows, and level 3 is reported as missing.
    if (static_cast<std::size_t>(last) != rows.size()) {
        report.Add("TbLevel", "",
                   "the levels must run 1 to N without a gap; level " + std::to_string(last + 1) +
                       " is missing");
    }
    // Compares the unbroken run and not the number of rows, since levels after a gap do not help a
    // run that climbs one level at a time. Sixty-five rows with level 50 missing give last = 49
    // and fail here too.
    if (last < kMinLevels) {
        report.Add("TbLevel", "",
                   "the levels must reach at least " + std::to_string(kMinLevels) + " (" +
                       std::to_string(kFirstRunLevels) +
                       " and two more for each of ten cleared runs), found " +
                       std::to_string(last));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QuarnConfig::Level& level = *rows[i];
        const std::string row = RowOf(levels, i);
        // The negated comparison also refuses a NaN speed, which AttackSpeed <= 0 would accept.
        if (level.Hp() <= 0 || level.Attack() <= 0 || !(level.AttackSpeed() > 0)) {
            report.Add("TbLevel", row, "Hp, Attack and AttackSpeed must be above 0");
        }
        // The maximum must be strictly greater: 5 to 5 is refused, 0 to 1 is accepted.
        if (level.LootGoldMin() < 0 || level.LootGoldMax() <= level.LootGoldMin()) {
            report.Add("TbLevel", row, "LootGoldMax must be above LootGoldMin (0 or more)");
        }
        // An empty ShopId means that the level has no shop, so only a filled one is looked up.
        if (!level.ShopId().empty() &&
            tables.TbLevelShop().GetOrDefault(level.ShopId()) == nullptr) {
            report.Add("TbLevel", row,
                       "ShopId " + Quote(level.ShopId()) + " is not a TbLevelShop id");
        }
        CheckPackageLoot(tables, "TbLevel", row, level.LootItems(), report);
    }
}

// A wave's monsters stand melee first in cells 0, 1, 2, ranged from cell 2 on (from 3 on after
// three melee monsters), so at most three of each, and only two ranged beside three melee.
bool FitsLayout(std::int32_t melee, std::int32_t ranged) {
    // Negative numbers are refused before the sum is used, because 3 melee and -1 ranged would add
    // up to a plausible 2. The sum test refuses an empty wave.
    if (melee < 0 || ranged < 0 || melee > 3 || melee + ranged < 1)
        return false;
    // Five cells in all: after three melee monsters only cells 3 and 4 are left, otherwise ranged
    // ones may take 2, 3 and 4. So 2 melee with 3 ranged fits, and 3 with 3 does not.
    return ranged <= (melee == 3 ? 2 : 3);
}

void CheckTemplates(const Tables& tables, Report& report) {
    const auto& templates = tables.TbGenerateMonster();
    // Set when at least one row can be drawn for a normal wave. It is a rule for the table as a
    // whole, so it is reported after the loop without a row.
    bool drawable = false;
    for (std::size_t i = 0; i < templates.DataList().size(); ++i) {
        const QuarnConfig::GenerateMonster& t = *templates.DataList()[i];
        const std::string row = RowOf(templates, i);
        if (t.type() == 0 && t.weight() > 0)
            drawable = true;
        // Zero is allowed: such a template is never picked by weight but may stay in the table.
        if (t.weight() < 0)
            report.Add("TbGenerateMonster", row, "weight must not be negative");
        if (!FitsLayout(t.meleeNumber(), t.remotelyNumber())) {
            report.Add("TbGenerateMonster", row,
                       "meleeNumber and remotelyNumber must fit the five cells (1 to 5 monsters, "
                       "at most 3 melee, at most 3 ranged, 2 beside 3 melee)");
        }
        if (!(t.HpMultiply() > 0) || !(t.AttackMultiply() > 0) || !(t.AttackSpeedMultiply() > 0)) {
            report.Add("TbGenerateMonster", row, "the multipliers must be above 0");
        }
        // Only templates of a type other than 0 need a numeric id; normal ones may use any text.
        if (t.type() != 0 && !IsDecimal(t.id())) {
            report.Add("TbGenerateMonster", row,
                       "an elite template is named by a number, so its id must be decimal");
        }
        CheckPackageLoot(tables, "TbGenerateMonster", row, t.LootItems(), report);
    }
    if (!drawable) {
        report.Add("TbGenerateMonster", "", "no template of type 0 with a positive weight");
    }
}

// Works in two parts: first each monster row by itself, then whether the monsters together cover
// what the normal templates can ask for. The second part compares three tables, so a change to
// skills, templates or monsters can each bring up a finding.
void CheckMonsters(const Content& content, const Tables& tables, Report& report) {
    const auto& monsters = tables.TbMonster();
    for (std::size_t i = 0; i < monsters.DataList().size(); ++i) {
        const QuarnConfig::Monster& m = *monsters.DataList()[i];
        const std::string row = RowOf(monsters, i);
        // Nine digits keep the number within a signed 32-bit integer: 999999999 fits, while ten
        // digits can exceed the limit of 2147483647.
        if (!IsDecimal(m.id()) || m.id().size() > 9) {
            report.Add("TbMonster", row, "the id must be a decimal number (the unit's uid)");
        }
        if (m.name().empty())
            report.Add("TbMonster", row, "name must not be empty");
        if (m.melee() != 0 && m.melee() != 1) {
            report.Add("TbMonster", row, "melee must be 0 (melee) or 1 (ranged)");
        }
        if (m.raceType() < 0 || m.raceType() >= kRaceCount) {
            report.Add("TbMonster", row, "raceType must be a race from 0 to 4");
        }
        if (m.raceSkillId() > 0 &&
            (m.raceSkillId() < kFirstRaceRule || m.raceSkillId() > kLastRaceRule)) {
            report.Add("TbMonster", row,
                       "raceSkillId must be 0 or a race rule from 11001 to 11005");
        }
        // Only a positive skillId is looked up, and only if the skills were loaded; otherwise each
        // monster with a skill would be reported.
        if (m.skillId() > 0 && content.skills.loaded &&
            content.skills.Find(m.skillId()) == nullptr) {
            report.Add("TbMonster", row,
                       "skillId " + std::to_string(m.skillId()) + " is not a CfgSkill id");
        }
        if (m.size() < 1 || m.size() > 3)
            report.Add("TbMonster", row, "size must be 1 to 3");
    }

    // Normal waves draw their races from the boss's skill colours; any hero can become the boss,
    // so every colour a skill has needs monsters of every size the templates ask for.
    std::set<std::int32_t> races;
    for (const CfgSkill* skill : content.skills.list)
        races.insert(skill->quality);
    // Goes through every combination of race, normal template and kind of monster. Without skills
    // the set is empty and nothing is asked for.
    for (std::int32_t race : races) {
        for (const QuarnConfig::GenerateMonster* t : tables.TbGenerateMonster().DataList()) {
            // The race rule above concerns normal waves, so elite templates ask for nothing here.
            if (t->type() != 0)
                continue;
            // Follows the coding of the monster's own melee field, where 0 is melee and 1 is
            // ranged. The value can therefore be compared with m->melee() directly, but it reads
            // the opposite way to a yes/no flag.
            for (std::int32_t melee = 0; melee <= 1; ++melee) {
                // The template's number of monsters is matched against the monster's size field: a
                // template with meleeNumber 2 needs a melee monster of size 2 in each race.
                const std::int32_t size = melee == 0 ? t->meleeNumber() : t->remotelyNumber();
                // A template without this kind of monster needs no match for it.
                if (size <= 0)
                    continue;
                bool found = false;
                for (const QuarnConfig::Monster* m : monsters.DataList()) {
                    // A nameless monster does not count as a match, although its row has already
                    // been reported for the empty name.
                    if (!m->name().empty() && m->raceType() == race && m->melee() == melee &&
                        m->size() == size) {
                        found = true;
                        break;
                    }
                }
                if (!found) {
                    // Two templates that ask for the same size each report the same gap, which
                    // shows every template affected.
                    report.Add("TbMonster", "",
                               "race " + std::to_string(race) + " has no named " +
                                   (melee == 0 ? "melee" : "ranged") + " monster of size " +
                                   std::to_string(size) + " (template " + Quote(t->id()) + ")");
                }
            }
        }
    }
}

void CheckEliteUps(const Tables& tables, Report& report) {
    const auto& ups = tables.TbMonsterEliteUp();
    for (std::size_t i = 0; i < ups.DataList().size(); ++i) {
        const QuarnConfig::MonsterEliteUp& up = *ups.DataList()[i];
        if (!(up.HpMultiply() > 0) || !(up.AttackMultiply() > 0) ||
            !(up.AttackSpeedMultiply() > 0)) {
            report.Add("TbMonsterEliteUp", RowOf(ups, i), "the multipliers must be above 0");
        }
    }
}

// Checks three rows that share one layout but whose values name ids of different tables. The
// differences are kept in a small table of rules, so a further action row needs only another entry
// there.
void CheckAgentActions(const Tables& tables, Report& report) {
    struct Row {
        const char* id;
        const char* target;
        // A plain function pointer is enough because the lambdas below capture nothing; they get
        // the tables as an argument.
        bool (*exists)(const Tables&, const std::string&);
    };
    const Row rows[] = {
        {"elite_action", "TbMonsterEliteUp",
         [](const Tables& t, const std::string& v) {
             return t.TbMonsterEliteUp().GetOrDefault(v) != nullptr;
         }},
        {"card_action", "TbCardPackage",
         [](const Tables& t, const std::string& v) {
             return t.TbCardPackage().GetOrDefault(v) != nullptr;
         }},
        {"shop_action", "TbLevelShop",
         [](const Tables& t, const std::string& v) {
             return t.TbLevelShop().GetOrDefault(v) != nullptr;
         }},
    };
    for (const Row& wanted : rows) {
        const QuarnConfig::MLAgentAction* row = tables.TbMLAgentAction().GetOrDefault(wanted.id);
        if (row == nullptr) {
            report.Add("TbMLAgentAction", "", "the row " + Quote(wanted.id) + " is missing");
            // Without the row there are no values to check, but the other wanted rows still get
            // their turn.
            continue;
        }
        const std::string where = "row " + Quote(wanted.id);
        const auto& values = row->action_values();
        // A wrong length is reported without stopping, so the entries that do exist are still
        // checked below.
        if (values.size() != kActionValues) {
            report.Add(
                "TbMLAgentAction", where,
                "action_values must hold 11 entries (0 unused, then actions 1 to 10), found " +
                    std::to_string(values.size()));
        }
        // Starts at 1 to pass over the unused entry, which may hold anything. The index is then
        // the action number as well, so values[3] is reported as action 3. An empty list is safe
        // to walk, as the loop does not start.
        for (std::size_t i = 1; i < values.size(); ++i) {
            if (!wanted.exists(tables, values[i].value())) {
                report.Add("TbMLAgentAction", where,
                           "action " + std::to_string(i) + ": " + Quote(values[i].value()) +
                               " is not a " + wanted.target + " id");
            }
        }
    }
}

// What a product's drawn id must name, by its goods type; empty when it fits.
std::string ProductItemProblem(const Content& content, const Tables& tables, std::int32_t type,
                               const std::string& id) {
    // Filled by ParseInt. In case 0 the || makes sure that it is used for a lookup only after the
    // text has parsed.
    std::int32_t number = 0;
    switch (type) {
        case 0:
            // Shop ids are text while CfgSkill is keyed by number, so the id is parsed first. It
            // must parse even if the skills were not loaded; only the lookup is then left out.
            if (!ParseInt(id, number) ||
                (content.skills.loaded && content.skills.Find(number) == nullptr)) {
                return "is not a CfgSkill id";
            }
            if (content.gifts.loaded && content.gifts.Find(number) == nullptr) {
                return "has no CfgGift record for its texts";
            }
            return "";
        case 1:
            return tables.TbBless().GetOrDefault(id) ? "" : "is not a TbBless id";
        case 2:
            return tables.TbEquip().GetOrDefault(id) ? "" : "is not a TbEquip id";
        case 3:
            return tables.TbCard().GetOrDefault(id) ? "" : "is not a TbCard id";
        case 4:
            return tables.TbCardPackage().GetOrDefault(id) ? "" : "is not a TbCardPackage id";
        // Types 5 to 7 carry an amount in the id field, so the form of the text is checked and no
        // table is searched.
        case 5:
            return IsNumber(id) ? "" : "is not an amount of HP";
        case 6:
        case 7:
            return ParseInt(id, number) ? "" : "is not a whole amount";
        case 8:
            return tables.TbSkill().GetOrDefault(id) ? "" : "is not a TbSkill id";
        // CheckShops turns away types outside 0 to 8 before calling, so this adds no second
        // finding for them.
        default:
            return "";
    }
}

void CheckShops(const Content& content, const Tables& tables, Report& report) {
    const auto& shops = tables.TbLevelShop();
    for (std::size_t i = 0; i < shops.DataList().size(); ++i) {
        const QuarnConfig::LevelShop& shop = *shops.DataList()[i];
        const std::string row = RowOf(shops, i);
        if (shop.product().empty())
            report.Add("TbLevelShop", row, "the shop has no product");
        if (shop.product().size() > kShownProducts) {
            report.Add("TbLevelShop", row, "the shop shows only its first 3 products");
        }
        // Covers products past the third as well, though the shop does not show them.
        for (std::size_t p = 0; p < shop.product().size(); ++p) {
            const QuarnConfig::ShopProduct& product = shop.product()[p];
            const std::string where = "product[" + std::to_string(p) + "]";
            if (product.type() < 0 || product.type() > kLastGoodsType) {
                report.Add("TbLevelShop", row, where + ": type must be a goods type from 0 to 8");
                // The meaning of the item ids depends on the type, so with an unknown type there
                // is nothing to compare them with.
                continue;
            }
            // Added up in 64 bits so that a sum of several large weights does not overflow a
            // 32-bit total.
            std::int64_t weight = 0;
            for (const QuarnConfig::LootItem& item : product.items())
                weight += item.weight();
            // The total decides, so single entries of weight 0 are fine: 0 and 5 pass, 0 and 0 do
            // not.
            if (product.items().empty() || weight <= 0) {
                report.Add("TbLevelShop", row,
                           where + ": items must hold an entry of positive weight");
            }
            // Every entry is checked whatever its weight, so a later change of weight cannot bring
            // in an unknown id.
            for (const QuarnConfig::LootItem& item : product.items()) {
                std::string problem =
                    ProductItemProblem(content, tables, product.type(), item.id());
                if (!problem.empty()) {
                    report.Add("TbLevelShop", row, where + ": " + Quote(item.id()) + " " + problem);
                }
            }
        }
    }
}

}  // namespace

// Needs content.tables to be set: it is dereferenced without a test, so the caller must make sure
// that the tables were loaded. Configuration records such as skills and gifts may still be
// unloaded, as the checks that use them test for that.
void CheckRunTables(const Content& content, Report& report) {
    const Tables& tables = *content.tables;
    CheckLevels(tables, report);
    CheckTemplates(tables, report);
    CheckMonsters(content, tables, report);
    CheckEliteUps(tables, report);
    CheckAgentActions(tables, report);
    CheckShops(content, tables, report);
}

}  // namespace ContentRules
