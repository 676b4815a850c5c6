// Rules of the configuration-table skills and of the blessings and genes that grant them.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/ContentRules.h"

namespace ContentRules {

namespace {

using QuarnConfig::Tables;

// The battle triggers the battle system fires; a trigger on any other key never fires.
constexpr std::string_view kFiredTriggers[] = {"on_normal_attack",  "on_hit",
                                               "on_delay_1s",       "on_round_start",
                                               "on_use_skill_card", "compose_card"};
// The target filters by name; any other name selects nobody.
constexpr std::string_view kTargetStates[] = {"all", "random", "less_hp", "more_hp"};
// The scopes count from 0 and the last one is included, giving six in all.
constexpr std::int32_t kLastTargetScope = 5;
// Skills reach rarity 5, while the blessings below stop at kLastRarity, so the two limits must not
// be merged.
constexpr std::int32_t kLastSkillRare = 5;
constexpr std::int32_t kLastRarity = 3;
constexpr std::int32_t kLastAttribute = 30;
// A gene breaks through three times; the bonus of breakthrough n is advanced[n - 1].
constexpr std::size_t kBreakthroughs = 3;

// substr cuts the length to what the text holds, so a text shorter than the prefix simply compares
// unequal, and starting at 0 is valid even for an empty text.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The array length is deduced, so a name added to one of the lists above is picked up without
// changing a count. The match is exact, including upper and lower case.
template <std::size_t N>
bool OneOf(std::string_view value, const std::string_view (&names)[N]) {
    for (std::string_view name : names) {
        if (value == name)
            return true;
    }
    return false;
}

// Checks one effect of a skill; the index is put into each finding because a skill can have
// several. The target rules hold for every effect, while the rule for value depends on the
// effect's type.
void CheckSkillEffect(const Tables& tables, const std::string& row, std::size_t index,
                      const QuarnConfig::SkillEffect& e, Report& report) {
    const std::string where = "effect[" + std::to_string(index) + "]";
    const QuarnConfig::TypeWithCount& target = e.search_target();
    if (target.target() < 0 || target.target() > kLastTargetScope) {
        report.Add("TbSkill", row, where + ": search_target.target must be a scope from 0 to 5");
    }
    if (!OneOf(target.target_state(), kTargetStates)) {
        report.Add("TbSkill", row,
                   where + ": search_target.target_state must be all, random, less_hp or more_hp");
    }
    if (target.count() < 1) {
        report.Add("TbSkill", row, where + ": search_target.count must be at least 1");
    }
    // Matched by prefix, so a type with more text after the name follows the same rule. The two
    // prefixes do not overlap, as "new_packagecard" does not begin with "new_card"; a package is
    // therefore never looked up as a card.
    if (StartsWith(e.type(), "new_packagecard")) {
        if (tables.TbCardPackage().GetOrDefault(e.value()) == nullptr) {
            report.Add("TbSkill", row,
                       where + ": " + Quote(e.value()) + " is not a TbCardPackage id");
        }
    } else if (StartsWith(e.type(), "new_card")) {
        if (tables.TbCard().GetOrDefault(e.value()) == nullptr) {
            report.Add("TbSkill", row, where + ": " + Quote(e.value()) + " is not a TbCard id");
        }
    } else if (e.type() == "add,Gold" || e.type() == "add,Pulse" || e.type() == "add,CardDeck") {
        // Only an empty amount is refused here; the text is not parsed.
        if (e.value().empty())
            report.Add("TbSkill", row, where + ": the amount is empty");
    }
}

// Checks each skill's links to other skills, its own fields, its triggers and then its effects.
// Nothing ends the checks of a row early, so one faulty row can give several findings.
void CheckSkills(const Tables& tables, Report& report) {
    const auto& skills = tables.TbSkill();
    for (std::size_t i = 0; i < skills.DataList().size(); ++i) {
        const QuarnConfig::Skill& s = *skills.DataList()[i];
        const std::string row = RowOf(skills, i);
        for (const std::string& id : s.group_skill()) {
            // Tested before the lookup, because the skill's own id is found in the table and would
            // pass as valid.
            if (id == s.id()) {
                report.Add("TbSkill", row, "group_skill names the skill itself");
            } else if (!id.empty() && skills.GetOrDefault(id) == nullptr) {
                report.Add("TbSkill", row, "group_skill " + Quote(id) + " is not a TbSkill id");
            }
        }
        if (s.is_passive() != 0 && s.is_passive() != 1) {
            report.Add("TbSkill", row, "is_passive must be 0 or 1");
        }
        if (s.rare() < 0 || s.rare() > kLastSkillRare) {
            report.Add("TbSkill", row, "rare must be 0 to 5");
        }
        // The loop over triggers below has nothing to visit when the list is empty, so a passive
        // skill without triggers has to be caught here.
        if (s.is_passive() == 1 && s.trigger().empty()) {
            report.Add("TbSkill", row, "a passive skill needs a trigger to ever fire");
        }
        for (std::size_t t = 0; t < s.trigger().size(); ++t) {
            const QuarnConfig::SkillTrigger& trigger = s.trigger()[t];
            const std::string where = "trigger[" + std::to_string(t) + "]";
            // A misspelt trigger would not fail anywhere by itself; the skill would just stay
            // silent, so the name is compared with the list of fired ones.
            if (!OneOf(trigger.trigger(), kFiredTriggers)) {
                report.Add("TbSkill", row,
                           where + ": " + Quote(trigger.trigger()) + " is never fired");
            }
            if (trigger.rate() < 0 || trigger.rate() > 100) {
                report.Add("TbSkill", row, where + ": rate must be a percent from 0 to 100");
            }
            // An empty condition is met only by active skills.
            if (s.is_passive() == 1 && trigger.condition().empty()) {
                report.Add("TbSkill", row,
                           where + ": a passive skill's condition must not be empty");
            }
        }
        if (s.effect().empty())
            report.Add("TbSkill", row, "the skill has no effect");
        for (std::size_t e = 0; e < s.effect().size(); ++e) {
            CheckSkillEffect(tables, row, e, s.effect()[e], report);
        }
        // The slot fields matter only to skills with use_point set. The weight must be above 0 for
        // the skill to have a share in a weighted draw, whereas 0 points is a valid cost.
        if (s.use_point() && (s.slot_weight() <= 0 || s.slot_point() < 0)) {
            report.Add("TbSkill", row,
                       "a skill drawn for slot points needs slot_weight above 0 and slot_point 0 "
                       "or more");
        }
    }
}

// Checks each blessing and gathers the rarities seen, then requires one blessing for each rarity
// from 0 to 3.
void CheckBlessings(const Tables& tables, Report& report) {
    const auto& blesses = tables.TbBless();
    std::set<std::int32_t> rarities;
    for (std::size_t i = 0; i < blesses.DataList().size(); ++i) {
        const QuarnConfig::Bless& b = *blesses.DataList()[i];
        const std::string row = RowOf(blesses, i);
        if (b.id().empty())
            report.Add("TbBless", row, "the id must not be empty");
        if (b.rare() < 0 || b.rare() > kLastRarity) {
            report.Add("TbBless", row, "rare must be 0 to 3");
        } else {
            // Only valid rarities are gathered; a row with a bad one has already been reported and
            // fills no gap.
            rarities.insert(b.rare());
        }
        // The buff strip looks an icon up as a blessing first, then as a gene.
        if (tables.TbGene().GetOrDefault(b.id()) != nullptr) {
            report.Add("TbBless", row, "the id is also a TbGene id");
        }
        CheckSkillListOf(tables, "TbBless", row, b.skill(), report);
    }
    // If the only blessing of rarity 2 is mistyped as 7, two findings result: the bad row, and the
    // missing rarity here.
    for (std::int32_t rarity = 0; rarity <= kLastRarity; ++rarity) {
        if (rarities.count(rarity) == 0) {
            report.Add("TbBless", "", "no blessing of rarity " + std::to_string(rarity));
        }
    }
}

// Depends on the order of the rows: the page rule compares each gene with those before it in the
// same tier, so moving a row can break or mend it without any change to its fields.
void CheckGenes(const Tables& tables, Report& report) {
    const auto& genes = tables.TbGene();
    // The gene screen files rows into pages in table order, a new page whenever a row's page
    // is beyond the last, so each tier's pages must come in order 0, 1, 2, ... without a gap.
    std::unordered_map<bool, std::int32_t> lastPage{{true, -1}, {false, -1}};
    for (std::size_t i = 0; i < genes.DataList().size(); ++i) {
        const QuarnConfig::Gene& g = *genes.DataList()[i];
        const std::string row = RowOf(genes, i);
        // A reference into the map, so the assignment below updates the tier's own entry. Dominant
        // and other genes are counted apart and may be mixed in the table.
        std::int32_t& last = lastPage[g.isDominant()];
        // Both tiers start at -1, so a tier may open with page 0 but not with page 1. The pages 0,
        // 0, 1, 3 are fine up to the 3, which is reported because last is 1.
        if (g.page() != last && g.page() != last + 1) {
            report.Add("TbGene", row,
                       "page " + std::to_string(g.page()) + " must be the tier's last page (" +
                           std::to_string(last) + ") or the next one");
        } else {
            // Moves on only for an accepted page. After a refused 3, last is still 1, so a
            // following page 2 is accepted.
            last = g.page();
        }
        if (g.typeId().empty())
            report.Add("TbGene", row, "typeId names no attribute");
        for (std::int32_t type : g.typeId()) {
            if (type < 1 || type > kLastAttribute) {
                report.Add("TbGene", row,
                           "typeId " + std::to_string(type) + " is not an attribute from 1 to 30");
            }
        }
        // A binding must lead to another gene of this table. Unlike group_skill, an empty entry is
        // not passed over but looked up like the others.
        for (const std::string& bound : g.bindId()) {
            if (bound == g.id()) {
                report.Add("TbGene", row, "bindId names the gene itself");
            } else if (genes.GetOrDefault(bound) == nullptr) {
                report.Add("TbGene", row, "bindId " + Quote(bound) + " is not a TbGene id");
            }
        }
        // More than three entries are allowed, but with fewer the last breakthrough would read
        // past the end of advanced.
        if (g.advanced().size() < kBreakthroughs) {
            report.Add("TbGene", row, "advanced must hold a bonus for each of the 3 breakthroughs");
        }
        if (g.price() < 0 || g.ladder() < 0) {
            report.Add("TbGene", row, "price and ladder must not be negative");
        }
        CheckSkillListOf(tables, "TbGene", row, g.skill(), report);
    }
}

}  // namespace

// Shared by blessings and genes, and kept outside the unnamed namespace so that other sources can
// call it too. Table and row come from the caller, so the finding points at the record holding the
// list, not at TbSkill. An empty list gives no finding.
void CheckSkillListOf(const Tables& tables, std::string_view table, const std::string& row,
                      const std::vector<std::string>& ids, Report& report) {
    for (const std::string& id : ids) {
        if (tables.TbSkill().GetOrDefault(id) == nullptr) {
            report.Add(table, row, "skill " + Quote(id) + " is not a TbSkill id");
        }
    }
}

// Needs content.tables to be set, as it is dereferenced without a test. The three checks read the
// same tables and do not depend on each other's results.
void CheckSkillTables(const Content& content, Report& report) {
    const Tables& tables = *content.tables;
    CheckSkills(tables, report);
    CheckBlessings(tables, report);
    CheckGenes(tables, report);
}

}  // namespace ContentRules
