/*
 * Parses the stat definitions, gathers the stat names that are read together with the place
 * reading each, and turns whatever does not resolve into issues. Run loads the text and copies the
 * skill table into plain rows; Check then works on those values alone. Names are collected first
 * and looked up in one later pass, so code, definitions and skill texts share the same exemptions
 * and duplicate filter. The last part compares skill effects and stats effects in both directions
 * through the set of expected names.
 */
#include "run/StatsContentCheck.h"

#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "config/QuarnConfigManager.h"
#include "config/Tables.h"
#include "platform/assets/Resources.h"
#include "platform/stats/StatDefinitions.h"
#include "platform/stats/StatExpression.h"

namespace {

using platform::StatExpression;

const char* const kTable = "Stats/Figure";

// The stats the game's code reads and writes by name: the role record's, the derived ones the
// unit's properties read, and the echo rate.
const char* const kCodeStats[] = {
    "Attack",         "HpMax",        "Hp",
    "HpRecover",      "Mp",           "MpRecover",
    "MpMax",          "HpDrain",      "ReduceRate",
    "Crit",           "CritHit",      "SkillCd",
    "Lucky",          "AttackSpeed",  "NormalAttack",
    "SkillDamage",    "EliteDamage",  "BossDamage",
    "LuckyP",         "ItemDropP",    "GetGoldP",
    "RedDamage",      "BlueDamage",   "YellowDamage",
    "GreenDamage",    "PurpleDamage", "HpMaxP",
    "MpMaxP",         "AttackP",      "ShopPriceP",
    "HpRecoverP",     "MpRecoverP",   "SkillCostReducePer",
    "Level",          "Breakthrough", "seniority",
    "Defence",        "Shield",       "HpMaxReal",
    "MpMaxReal",      "DefenceReal",  "AttackSpeedReal",
    "EchoAttackRate",
};

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string SkillRowName(size_t index, const std::string& id) {
    return "row " + std::to_string(index) + " (id " + Quote(id) + ")";
}

// The size test asks for at least one character before "_level": "a_level" is exempt, while a bare
// "_level" (six characters) is not.
bool IsRunTimeName(std::string_view name) {
    return name.starts_with("passive_") || (name.size() > 6 && name.ends_with("_level"));
}

// substr cuts the length to what is there, so a text shorter than the prefix compares unequal
// instead of being read past its end.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Whole-string matches. A kind listed here is also a unit kind, and Check parses its value as an
// expression.
bool IsAmountKind(std::string_view type) {
    return type == "add,Gold" || type == "add,Pulse" || type == "add,CardDeck";
}

// Every stat name a place reads, with where, in the order met.
struct NameUses {
    // Pairs of stat name, then place. Repeats are kept here and filtered when Check reports.
    std::vector<std::pair<std::string, std::string>> uses;
    void Add(const std::string& name, const std::string& where) { uses.emplace_back(name, where); }
    void AddAll(const StatExpression* expression, const std::string& where) {
        // Callers pass optional parts straight from get(); null stands for an absent part and adds
        // no names.
        if (expression == nullptr)
            return;
        for (const auto& [name, second] : expression->Names())
            Add(name, where);
    }
};

}  // namespace

bool StatsContentCheck::IsUnitKind(std::string_view type) {
    // The first three are prefix tests, so a kind with more text after the prefix still matches.
    // "new_card" does not cover "new_packagecard", which needs its own test.
    return StartsWith(type, "trigger_normalattack") || StartsWith(type, "new_card") ||
           StartsWith(type, "new_packagecard") || IsAmountKind(type);
}

std::string StatsContentCheck::ToStatsText(std::string_view text) {
    std::string out;
    // One reservation is enough: "target." and "target:" are equally long and "owner." only
    // shrinks the text.
    out.reserve(text.size());
    // The step differs per branch (6, 7 or 1), so the loop header has none. "owner.Attack -
    // target.Defence" becomes "Attack - target:Defence".
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i, 6) == "owner.") {
            i += 6;
        } else if (text.substr(i, 7) == "target.") {
            out += "target:";
            i += 7;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<ContentIssue> StatsContentCheck::Check(std::string_view definitionsText,
                                                   const std::vector<SkillRow>& skills,
                                                   bool haveSkills) {
    std::vector<ContentIssue> issues;
    std::vector<std::string> problems;
    auto defs = platform::StatDefinitions::Parse(definitionsText, problems);
    // Problems are reported even when definitions came back, and the checks go on with what was
    // read. Only a null result ends the work, since there is nothing to look names up in.
    for (const std::string& problem : problems)
        issues.push_back({kTable, "", problem});
    if (defs == nullptr)
        return issues;

    NameUses names;
    for (const char* name : kCodeStats)
        names.Add(name, "the game's code");
    for (const platform::StatDefinition& stat : defs->Stats()) {
        const std::string where = "stat " + Quote(stat.name);
        names.AddAll(stat.formula.get(), where);
        names.AddAll(stat.regen.get(), where);
        names.AddAll(stat.min.expression.get(), where);
        names.AddAll(stat.max.expression.get(), where);
    }
    for (const platform::EffectDefinition& effect : defs->Effects()) {
        const std::string where = "effect " + Quote(effect.name);
        for (const platform::EffectChange& change : effect.changes) {
            // The changed stat and the absorb stat are plain names, not expressions, so they are
            // added directly; an empty absorb names no stat.
            names.Add(change.stat, where);
            if (!change.absorb.empty())
                names.Add(change.absorb, where);
            for (const auto* expression :
                 {change.value.get(), change.critChance.get(), change.critFactor.get(),
                  change.reduce.get(), change.defence.get(), change.drain.get()})
                names.AddAll(expression, where);
        }
    }

    // Skill texts the unit evaluates as stats expressions.
    for (size_t r = 0; r < skills.size(); ++r) {
        const SkillRow& row = skills[r];
        // A text that fails gives one issue, quoting the content's own spelling rather than the
        // rewritten one, and adds no names. The lambda holds r and row by reference, so it is only
        // good within this pass of the loop.
        auto check = [&](const std::string& what, const std::string& text) {
            const StatExpression expression(ToStatsText(text));
            if (!expression.IsValid()) {
                issues.push_back(
                    {"TbSkill", SkillRowName(r, row.id),
                     what + " " + Quote(text) +
                         " does not parse as a stats expression: " + expression.Error()});
                return;
            }
            names.AddAll(&expression, "TbSkill " + SkillRowName(r, row.id));
        };
        for (const std::string& condition : row.conditions)
            check("the condition", condition);
        for (const SkillEffectRow& effect : row.effects)
            if (IsAmountKind(effect.type))
                check("the amount of " + Quote(effect.type), effect.value);
    }

    std::set<std::string> reported;
    for (const auto& [name, where] : names.uses) {
        if (defs->FindStat(name) != nullptr || IsRunTimeName(name))
            continue;
        // Keyed by name and place: a stat whose formula and minimum both read the same undefined
        // name gives one issue, while two stats reading it give two. The newline keeps the two
        // parts apart.
        if (!reported.insert(name + "\n" + where).second)
            continue;
        issues.push_back(
            {kTable, "", "the stat " + Quote(name) + " read by " + where + " is not defined"});
    }

    // Effects and the skill effects that name them; without a skill table only "NormalAttack".
    std::set<std::string> expected;
    for (size_t r = 0; r < skills.size(); ++r) {
        const SkillRow& row = skills[r];
        for (size_t i = 0; i < row.effects.size(); ++i) {
            if (IsUnitKind(row.effects[i].type))
                continue;
            // The index counts the unit's own kinds too, though they are skipped. A row "12" with
            // "add,Gold" first and a stats effect second expects "12_1", not "12_0".
            const std::string name = row.id + "_" + std::to_string(i);
            expected.insert(name);
            if (defs->FindEffect(name) == nullptr) {
                issues.push_back({"TbSkill", SkillRowName(r, row.id),
                                  "effect " + std::to_string(i) + " (" +
                                      Quote(row.effects[i].type) + ") has no stats effect " +
                                      Quote(name)});
            }
        }
    }
    if (defs->FindEffect("NormalAttack") == nullptr)
        issues.push_back({kTable, "", "the effect \"NormalAttack\" is not defined"});
    for (const platform::EffectDefinition& effect : defs->Effects()) {
        // Without a skill table the expected set is empty and would make each effect look
        // unclaimed, hence the haveSkills test. "NormalAttack" belongs to no skill row.
        if (!haveSkills || effect.name == "NormalAttack" || expected.count(effect.name) != 0)
            continue;
        issues.push_back({kTable, "effect " + Quote(effect.name),
                          "names no TbSkill effect that the stats carry out"});
    }
    return issues;
}

std::vector<ContentIssue> StatsContentCheck::Run() {
    std::optional<std::string> text = platform::Resources::LoadText(kDefinitionsPath);
    if (!text)
        return {{kTable, "", "the stat definitions are missing"}};
    std::vector<SkillRow> skills;
    // Stays false when HasTables throws, so the definitions are still checked on their own.
    bool haveSkills = false;
    try {
        haveSkills = QuarnConfigManager::GetInst().HasTables();
    } catch (const std::exception&) {
        // The configuration check reports a table set that does not build.
    }
    if (haveSkills) {
        for (const QuarnConfig::Skill* skill :
             QuarnConfigManager::GetInst().GetTables().TbSkill().DataList()) {
            // The row owns copies of the strings. Effects keep the table's order because their
            // index is part of the stats effect's name.
            SkillRow row;
            row.id = skill->id();
            for (const QuarnConfig::SkillTrigger& trigger : skill->trigger())
                row.conditions.push_back(trigger.condition());
            for (const QuarnConfig::SkillEffect& effect : skill->effect())
                row.effects.push_back({effect.type(), effect.value()});
            skills.push_back(std::move(row));
        }
    }
    return Check(*text, skills, haveSkills);
}
