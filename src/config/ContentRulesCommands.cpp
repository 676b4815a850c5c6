// Rules of the battle-event options' command texts. The text is read as the battle engine
// reads it: commands apart by two blanks; a command is its name, then "--name value" pairs
// apart by one blank; a value in parentheses runs to the first ")" and may hold blanks.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/CommandText.h"
#include "config/ContentRules.h"

namespace ContentRules {

namespace {

// The names a Property command may give (the battle unit's property ids).
constexpr std::string_view kPropertyNames[] = {"ATTACK",
                                               "ATTACK_SPEED",
                                               "ATTACK_TIMER",
                                               "ATTACK_VERTIGO_PER",
                                               "DEFEND",
                                               "CRIT_PER",
                                               "CRIT_DMG_PER",
                                               "DODGE",
                                               "SHIELD",
                                               "IMMUNE_PER",
                                               "MITIGATION_PER",
                                               "ATTACK_DMG_PER",
                                               "SKILL_DMG_PER",
                                               "HP",
                                               "HP_MAX",
                                               "HP_RE_SECOND",
                                               "HP_RE_SECOND_TIMER",
                                               "MP",
                                               "MP_MAX",
                                               "MP_RE_SECOND",
                                               "MP_RE_SECOND_TIMER",
                                               "SKILL_CD_PER",
                                               "SUCK_BLOOD",
                                               "ReduceRate",
                                               "LUCKY",
                                               "HP_MAX_PER",
                                               "HP_RE_SECOND_PER",
                                               "MP_MAX_PER",
                                               "MP_RE_SECOND_PER",
                                               "SKILL_COST_REDUCE_Per",
                                               "ATTACK_PER",
                                               "DE_REBLOOD_PER",
                                               "SKILL_CD_SCEOND",
                                               "SHIELD_STATE_NUM",
                                               "SENIORITY",
                                               "ECHO_ATTACK_RATE",
                                               "REBLOOD_VALUE",
                                               "ROUND_INDEX"};
// The numeric form of a property id, accepted in place of a name. The two arrays are searched
// separately, and nothing here relies on their positions matching.
constexpr std::int32_t kPropertyIds[] = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  101, 102, 103, 104, 105, 106,
    107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 200, 1000};
// The message in CheckEliteMonsters spells this number out, so both must change together.
constexpr std::size_t kEliteSlots = 5;

using Command = CommandText::Command;

// Tries the names first, with exact case, and then reads the text as a number. "ATTACK" and "7"
// are accepted; "attack" matches no name and is no number, and 14 is a number but not in the list,
// so both are refused.
bool IsPropertyName(std::string_view name) {
    for (std::string_view known : kPropertyNames) {
        if (name == known)
            return true;
    }
    std::int32_t number = 0;
    if (!ParseInt(name, number))
        return false;
    for (std::int32_t id : kPropertyIds) {
        if (number == id)
            return true;
    }
    return false;
}

// Checks the command texts of one option and files each issue under that option's row. It keeps
// references to the content and the report, so both must outlive it.
class CommandCheck {
public:
    CommandCheck(const Content& content, Report& report, std::string row)
        : _content(content), _report(report), _row(std::move(row)) {}

    // True when a command of the text shows a reward dialog.
    bool CheckText(std::string_view text, std::string_view where) {
        // Gathers the answer over the whole text. The "|=" below always runs CheckCommand, where a
        // short-circuiting "||" would leave the commands after the first reward unchecked.
        bool showsReward = false;
        for (std::string_view piece : CommandText::Split(text)) {
            // Leftover blanks between commands can yield empty pieces; without this skip they
            // would be reported as unknown commands.
            if (piece.empty())
                continue;
            showsReward |= CheckCommand(CommandText::Read(piece), where);
        }
        return showsReward;
    }

private:
    // The place goes in front of the rule, so that an issue inside a nested text can be told from
    // one in the option's own text.
    void Fail(std::string_view where, const std::string& rule) {
        _report.Add("CfgBattleEventOption", _row, std::string(where) + ": " + rule);
    }

    // Reports a bad number itself and returns false. Callers that look the number up test this
    // result first, so one mistyped value gives one issue and not a second one about a missing id.
    bool IntArg(const Command& c, std::string_view where, const std::string& name,
                const std::string& value, std::int32_t& out) {
        if (CommandText::ParseInt(value, out))
            return true;
        Fail(where, c.name + " " + name + " " + Quote(value) + " is not a whole number");
        return false;
    }

    // The result only says whether the command shows a reward dialog, not whether it is correct: a
    // RandomEquip with broken arguments still returns true.
    bool CheckCommand(const Command& c, std::string_view where) {
        // A name without a value does not end the check; the complete pairs of the same command
        // are still examined below.
        if (!c.dangling.empty()) {
            Fail(where, c.name + ": the argument " + c.dangling + " has no value");
        }
        if (c.name == "RandomCoin") {
            CheckRandomCoin(c, where);
        } else if (c.name == "Property") {
            CheckProperty(c, where);
        } else if (c.name == "AddGoodsItem") {
            CheckAddGoods(c, where);
        } else if (c.name == "RandomEquip") {
            CheckRandomEquip(c, where);
            return true;
        } else if (c.name == "RandomSkill") {
            CheckRandomSkill(c, where);
            return true;
        } else if (c.name == "EliteWar") {
            CheckEliteWar(c, where);
        } else {
            // Names are compared exactly, so a command written in the wrong case ends up here. A
            // new command needs its own branch above.
            Fail(where, "unknown command " + Quote(c.name));
        }
        return false;
    }

    void Unknown(const Command& c, std::string_view where, const std::string& name) {
        Fail(where, c.name + ": unknown argument " + Quote(name));
    }

    // A bound that is left out counts as 0. "--min 5" alone is therefore reported, since 0 is
    // below 5, while "--max 5" alone passes.
    void CheckRandomCoin(const Command& c, std::string_view where) {
        std::int32_t min = 0;
        std::int32_t max = 0;
        for (const auto& [name, value] : c.args) {
            if (name == "--min") {
                IntArg(c, where, name, value, min);
            } else if (name == "--max") {
                IntArg(c, where, name, value, max);
            } else {
                Unknown(c, where, name);
            }
        }
        if (max < min)
            Fail(where, "RandomCoin --max must not be below --min");
    }

    void CheckProperty(const Command& c, std::string_view where) {
        bool named = false;
        for (const auto& [name, value] : c.args) {
            std::int32_t number = 0;
            if (name == "--name" || name == "--perName") {
                // Only --name fulfils the requirement tested at the end; a command that gives just
                // --perName is still reported.
                named |= name == "--name";
                if (!IsPropertyName(value)) {
                    Fail(where, "Property " + name + " " + Quote(value) +
                                    " is not a unit property (names are case-sensitive)");
                }
            } else if (name == "--per" || name == "--value") {
                // Only the form of the number matters here, so the parsed value is not used
                // further.
                IntArg(c, where, name, value, number);
            } else {
                Unknown(c, where, name);
            }
        }
        if (!named)
            Fail(where, "Property needs --name");
    }

    void CheckAddGoods(const Command& c, std::string_view where) {
        for (const auto& [name, value] : c.args) {
            std::int32_t id = 0;
            if (name != "--id") {
                // The conditions run from left to right: the value must be a number, the gift
                // records must have loaded, and only then does a missing id count. Without the
                // loaded test, one unreadable gift file would make the ids look wrong as well.
                Unknown(c, where, name);
            } else if (IntArg(c, where, name, value, id) && _content.gifts.loaded &&
                       _content.gifts.Find(id) == nullptr) {
                Fail(where, "AddGoodsItem --id " + value + " is not a CfgGift id");
            }
        }
    }

    void CheckRandomEquip(const Command& c, std::string_view where) {
        // The rarity searched for when the command gives no --rarity.
        std::int32_t rarity = 0;
        for (const auto& [name, value] : c.args) {
            if (name == "--rarity") {
                IntArg(c, where, name, value, rarity);
            } else {
                Unknown(c, where, name);
            }
        }
        // The arguments are checked before this return, so their mistakes are reported even when
        // the equip records did not load.
        if (!_content.equips.loaded)
            return;
        // One equip of the rarity is enough, so the first match ends the check; the issue below is
        // reached only when none matches.
        for (const CfgEquip* e : _content.equips.list) {
            if (e->rarity == rarity)
                return;
        }
        Fail(where, "RandomEquip finds no CfgEquip of rarity " + std::to_string(rarity));
    }

    void CheckRandomSkill(const Command& c, std::string_view where) {
        // A command without arguments is checked as rarity 0 and quality 0.
        std::int32_t rarity = 0;
        std::int32_t quality = 0;
        for (const auto& [name, value] : c.args) {
            if (name == "--rarity") {
                IntArg(c, where, name, value, rarity);
            } else if (name == "--quality") {
                IntArg(c, where, name, value, quality);
            } else {
                Unknown(c, where, name);
            }
        }
        if (!_content.skills.loaded)
            return;
        // -1 draws the rarity from 0 to 3 first, so each of them must be there.
        const std::int32_t first = rarity == -1 ? 0 : rarity;
        // With "--rarity -1 --quality 1" the loop runs over 0, 1, 2 and 3 and wants a skill of
        // quality 1 in each. With "--rarity 2" first and last are both 2, so there is a single
        // round.
        const std::int32_t last = rarity == -1 ? 3 : rarity;
        for (std::int32_t r = first; r <= last; ++r) {
            bool found = false;
            for (const CfgSkill* s : _content.skills.list) {
                // Rarity and quality must match in the same skill; one skill with the right rarity
                // and another with the right quality do not count.
                found |= s->rarity == r && s->quality == quality;
            }
            if (!found) {
                // Reported per rarity, so a draw over 0 to 3 that lacks skills for two of them
                // gives two issues.
                Fail(where, "RandomSkill finds no CfgSkill of rarity " + std::to_string(r) +
                                " and quality " + std::to_string(quality));
            }
        }
    }

    // Each argument is checked against its own source. Those that need the tables are passed over
    // when the set did not build, while --op and --winCmd are still checked.
    void CheckEliteWar(const Command& c, std::string_view where) {
        const QuarnConfig::Tables* tables = _content.tables;
        for (const auto& [name, value] : c.args) {
            std::int32_t number = 0;
            if (name == "--mid") {
                CheckEliteMonsters(where, value);
            } else if (name == "--op") {
                if (IntArg(c, where, name, value, number) && _content.options.loaded &&
                    _content.options.Find(number) == nullptr) {
                    Fail(where, "EliteWar --op " + value + " is not a CfgBattleEventOption id");
                }
            } else if (name == "--generate") {
                // The table is keyed by text, so the parsed number is turned back into a string
                // for the look-up.
                if (IntArg(c, where, name, value, number) && tables != nullptr &&
                    tables->TbGenerateMonster().GetOrDefault(std::to_string(number)) == nullptr) {
                    Fail(where, "EliteWar --generate " + value + " is not a TbGenerateMonster id");
                }
            } else if (name == "--winCmd") {
                // The value is a command text of its own and goes through the same check again,
                // with the place extended to "commands --winCmd". The result is dropped on purpose
                // of the rule in CheckEventCommands: a reward shown by the nested text does not
                // count as one of the outer commands.
                CheckText(value, std::string(where) + " --winCmd");
            } else {
                Unknown(c, where, name);
            }
        }
    }

    void CheckEliteMonsters(std::string_view where, const std::string& list) {
        const std::vector<std::string> ids = CommandText::Change2StringArray(list, ',');
        // Needs only the list itself, so it comes before the return for missing tables.
        if (ids.size() > kEliteSlots)
            Fail(where, "EliteWar --mid names more than 5 monsters");
        const QuarnConfig::Tables* tables = _content.tables;
        if (tables == nullptr)
            return;
        // The monsters are counted by kind to test whether they fit the cells. An unknown id is
        // reported and left out of both counts, so it cannot cause a second issue about the cells.
        std::int32_t melee = 0;
        std::int32_t ranged = 0;
        for (const std::string& id : ids) {
            const QuarnConfig::Monster* monster = tables->TbMonster().GetOrDefault(id);
            if (monster == nullptr) {
                Fail(where, "EliteWar --mid " + Quote(id) + " is not a TbMonster id");
                continue;
            }
            (monster->melee() == 0 ? melee : ranged) += 1;
        }
        // The limit for ranged depends on the melee count: 3 melee and 2 ranged fit, as do 2 and
        // 3, but 3 and 3 would need six cells. Four of one kind never fit, even when they are
        // alone.
        if (melee > 3 || ranged > (melee == 3 ? 2 : 3)) {
            Fail(where,
                 "EliteWar --mid does not fit the five cells (at most 3 melee, at most 3 "
                 "ranged, 2 beside 3 melee)");
        }
    }

    const Content& _content;
    Report& _report;
    std::string _row;
};

}  // namespace

// Runs without the tables too; the checks that need them then drop out one by one. Only the option
// records themselves are required.
void CheckEventCommands(const Content& content, Report& report) {
    if (!content.options.loaded)
        return;
    for (const CfgBattleEventOption* option : content.options.list) {
        CommandCheck check(content, report, RecordOf(option->id));
        // Checks the whole text first, so its own issues stand in the report before the one about
        // isShowGoods.
        const bool showsReward = check.CheckText(option->commands, "commands");
        // Without isShowGoods the next fight would start under the reward dialog.
        if (showsReward && !option->isShowGoods) {
            report.Add("CfgBattleEventOption", RecordOf(option->id),
                       "the commands show a reward, so isShowGoods must be set");
        }
    }
}

}  // namespace ContentRules
