// Rules of the card world (cards, recipes, packages, rarities), the equipment it hands out, the
// heroes' stat ranges, and the ties inside the tables that only load.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "config/ContentRules.h"

namespace ContentRules {

namespace {

using QuarnConfig::Tables;

// The default starter card, and the prologue's three choices.
constexpr std::string_view kRequiredCards[] = {"card_10005", "card_newbie_1", "card_newbie_2",
                                               "card_newbie_3"};
// The races a hero can have: 1 is the first hero's, heirs and spouses take 1, 2 or 4.
constexpr std::string_view kRequiredRoles[] = {"1", "2", "4"};
// The upper bounds here are inclusive. The messages below spell the same numbers out as text, so a
// changed bound needs its message changed too.
constexpr std::int32_t kLastCardRare = 3;
constexpr std::int32_t kLastRarityKey = 5;
constexpr std::int32_t kLastAttribute = 30;
constexpr std::int32_t kPackageFan = 6;

// The empty test must come first, because front() on an empty view is undefined. An empty id is
// therefore not a package id.
bool IsPackageId(std::string_view id) {
    return !id.empty() && id.front() == 'p';
}

// substr clamps its length, so a path shorter than three characters simply compares unequal
// instead of raising. Cards and equipment use this in opposite senses: a card's icon_path must not
// start this way, an equip's must.
bool StartsWithUi(std::string_view path) {
    return path.substr(0, 3) == "UI/";
}

// The required ids are tested against the table as a whole, so their issues carry no row. The loop
// then tests row by row, and a row that breaks several rules gives one issue for each.
void CheckCards(const Tables& tables, Report& report) {
    const auto& cards = tables.TbCard();
    for (std::string_view id : kRequiredCards) {
        if (cards.GetOrDefault(id) == nullptr) {
            report.Add("TbCard", "", "the card " + Quote(id) + " is missing");
        }
    }
    // The index runs over DataList because RowOf counts from the same list: index 2 is reported as
    // "row 3".
    for (std::size_t i = 0; i < cards.DataList().size(); ++i) {
        const QuarnConfig::Card& c = *cards.DataList()[i];
        const std::string row = RowOf(cards, i);
        // Loot treats every id that starts with "p" as a card package.
        if (IsPackageId(c.id()))
            report.Add("TbCard", row, "a card id must not start with \"p\"");
        if (StartsWithUi(c.ui_info().icon_path())) {
            report.Add("TbCard", row,
                       "icon_path is relative to \"UI/Card/\" and must not start "
                       "with \"UI/\"");
        }
        if (c.rare() < 0 || c.rare() > kLastCardRare) {
            report.Add("TbCard", row, "rare must be 0 to 3");
        }
        if (c.slot_point() < 0)
            report.Add("TbCard", row, "slot_point must not be negative");
        if (c.price() < 0)
            report.Add("TbCard", row, "price must not be negative");
        for (const std::string& skill : c.skill()) {
            if (tables.TbSkill().GetOrDefault(skill) == nullptr) {
                report.Add("TbCard", row, "skill " + Quote(skill) + " is not a TbSkill id");
            }
        }
        // An empty weapon means the card has none and is no issue. Skill and blessing entries have
        // no such exemption, so each one listed must resolve.
        if (!c.weapon().empty() && tables.TbEquip().GetOrDefault(c.weapon()) == nullptr) {
            report.Add("TbCard", row, "weapon " + Quote(c.weapon()) + " is not a TbEquip id");
        }
        for (const QuarnConfig::LootItem& bless : c.loot_bless()) {
            if (tables.TbBless().GetOrDefault(bless.id()) == nullptr) {
                report.Add("TbCard", row,
                           "loot_bless " + Quote(bless.id()) + " is not a TbBless id");
            }
        }
        // This looks at whether the fields are filled, not whether their ids exist. A card whose
        // one skill is unknown gets the unknown-skill issue above and not this one.
        if (c.skill().empty() && c.weapon().empty() && c.loot_bless().empty()) {
            report.Add("TbCard", row,
                       "the card has no skill, weapon or blessing, so it can never "
                       "be used");
        }
    }
}

void CheckRecipes(const Tables& tables, Report& report) {
    const auto& recipes = tables.TbCardCompose();
    for (std::size_t i = 0; i < recipes.DataList().size(); ++i) {
        const QuarnConfig::CardCompose& r = *recipes.DataList()[i];
        const std::string row = RowOf(recipes, i);
        // A lone card already fails the recipe index, which reports it.
        if (r.cards().size() != 2 && r.cards().size() != 1) {
            report.Add(
                "TbCardCompose", row,
                "a recipe joins exactly two cards, found " + std::to_string(r.cards().size()));
        }
        // The ids are looked up whatever the count was, so a recipe of three cards with one
        // unknown id gives two issues.
        for (const std::string& card : r.cards()) {
            if (tables.TbCard().GetOrDefault(card) == nullptr) {
                report.Add("TbCardCompose", row, "card " + Quote(card) + " is not a TbCard id");
            }
        }
        if (tables.TbCard().GetOrDefault(r.result()) == nullptr) {
            report.Add("TbCardCompose", row, "result " + Quote(r.result()) + " is not a TbCard id");
        }
    }
}

void CheckPackages(const Tables& tables, Report& report) {
    const auto& packages = tables.TbCardPackage();
    for (std::size_t i = 0; i < packages.DataList().size(); ++i) {
        const QuarnConfig::CardPackage& p = *packages.DataList()[i];
        const std::string row = RowOf(packages, i);
        // The counterpart of the prefix rule in CheckCards. Together they let the first letter of
        // an id decide between card and package, so neither rule can change alone.
        if (!IsPackageId(p.id())) {
            report.Add("TbCardPackage", row, "a package id must start with \"p\"");
        }
        // An opened package fans its cards out in six directions.
        if (p.reward_times() < 1 || p.reward_times() > kPackageFan) {
            report.Add("TbCardPackage", row, "reward_times must be 1 to 6");
        }
        // The sum decides, so entries of weight 0 are allowed beside a weighted one: weights 0 and
        // 5 pass, while 0 and 0, or an empty loot list, are reported.
        std::int64_t weight = 0;
        for (const QuarnConfig::LootItem& item : p.loot_list()) {
            weight += item.weight();
            const bool isCard = tables.TbCard().GetOrDefault(item.id()) != nullptr;
            // A package that lists its own id passes this look-up, since the id does exist. The
            // search for loops below reports it.
            const bool isPackage = packages.GetOrDefault(item.id()) != nullptr;
            if (!isCard && !isPackage) {
                report.Add("TbCardPackage", row,
                           "loot_list " + Quote(item.id()) + " is neither a card nor a package");
            }
        }
        if (weight <= 0) {
            report.Add("TbCardPackage", row, "loot_list must hold an entry of positive weight");
        }
    }

    // Packages open into their loot, packages included; a package that reaches itself would
    // never stop opening.
    std::set<std::string> reported;
    // One depth-first search per package, asking whether its loot leads back to that same package.
    for (const QuarnConfig::CardPackage* start : packages.DataList()) {
        // Holds the packages already entered in this search, and starts empty for each start. It
        // also ends the search on loops that do not contain the start: if p_a holds p_b and p_b
        // holds itself, the search from p_a enters p_b once and returns false, and only p_b is
        // reported.
        std::set<std::string> seen;
        // A std::function, because the lambda has to call itself by name. It captures start and
        // seen by reference and so is only valid within this round of the loop.
        std::function<bool(const QuarnConfig::CardPackage&)> reaches =
            [&](const QuarnConfig::CardPackage& p) {
                for (const QuarnConfig::LootItem& item : p.loot_list()) {
                    // The comparison with the start comes before the look-up and the seen test, so
                    // a package that lists itself is found at once, although start was never put
                    // into seen.
                    if (item.id() == start->id())
                        return true;
                    const QuarnConfig::CardPackage* inner = packages.GetOrDefault(item.id());
                    // The order matters: the null test skips cards and unknown ids, the insert
                    // succeeds only on the first visit, and only then does the search go deeper.
                    // Its depth is thus bounded by the number of packages.
                    if (inner != nullptr && seen.insert(inner->id()).second && reaches(*inner)) {
                        return true;
                    }
                }
                return false;
            };
        // Each member of a loop is reported under its own id, so p_a and p_b holding each other
        // give two issues. The set keeps one id from being reported twice.
        if (reaches(*start) && reported.insert(start->id()).second) {
            report.Add("TbCardPackage", "",
                       "the package " + Quote(start->id()) + " reaches itself through its loot");
        }
    }
}

void CheckRarities(const Tables& tables, Report& report) {
    const auto& rarities = tables.TbCardRarity();
    // Stays false for an empty table too, which is then reported below. One positive weight is
    // enough, so weights 0, 0 and 5 pass.
    bool weighted = false;
    for (std::size_t i = 0; i < rarities.DataList().size(); ++i) {
        const QuarnConfig::PointWeight& w = rarities.DataList()[i]->slot_point();
        const std::string row = RowOf(rarities, i);
        if (w.weight() > 0)
            weighted = true;
        if (w.weight() < 0)
            report.Add("TbCardRarity", row, "weight must not be negative");
        if (w.key() < 0 || w.key() > kLastRarityKey) {
            report.Add("TbCardRarity", row, "key must be a rarity from 0 to 5");
        }
        if (w.point() < 0)
            report.Add("TbCardRarity", row, "point must not be negative");
    }
    if (!weighted)
        report.Add("TbCardRarity", "", "no rarity of positive weight");
}

void CheckEquips(const Tables& tables, Report& report) {
    const auto& equips = tables.TbEquip();
    for (std::size_t i = 0; i < equips.DataList().size(); ++i) {
        const QuarnConfig::Equip& e = *equips.DataList()[i];
        const std::string row = RowOf(equips, i);
        if (!StartsWithUi(e.ui_info().icon_path())) {
            report.Add("TbEquip", row, "icon_path must be a full path starting with \"UI/\"");
        }
        if (e.equipType() < 0 || e.equipType() > 3) {
            report.Add("TbEquip", row, "equipType must be 0 to 3");
        }
        // weaponsType is only tested when equipType is 0; for the other types its value is
        // ignored.
        if (e.equipType() == 0 && (e.weaponsType() < 1 || e.weaponsType() > 4)) {
            report.Add("TbEquip", row, "a weapon's weaponsType must be 1 to 4");
        }
        if (e.rarity() < 0 || e.rarity() > 3)
            report.Add("TbEquip", row, "rarity must be 0 to 3");
        if (e.price() < 0)
            report.Add("TbEquip", row, "price must not be negative");
        for (const QuarnConfig::KeyValue& attribute : e.attributes()) {
            if (attribute.key() < 1 || attribute.key() > kLastAttribute) {
                report.Add("TbEquip", row,
                           "attribute " + std::to_string(attribute.key()) +
                               " is not an attribute from 1 to 30");
            }
        }
        CheckSkillListOf(tables, "TbEquip", row, e.skill(), report);
    }
}

void CheckRoles(const Tables& tables, Report& report) {
    const auto& roles = tables.TbGenerateRole();
    for (std::string_view id : kRequiredRoles) {
        if (roles.GetOrDefault(id) == nullptr) {
            report.Add("TbGenerateRole", "", "the race " + Quote(id) + " is missing");
        }
    }
    for (std::size_t i = 0; i < roles.DataList().size(); ++i) {
        const QuarnConfig::GenerateRole& r = *roles.DataList()[i];
        const std::string row = RowOf(roles, i);
        // Pairs each range with its field name, so that one loop can test them and name the one at
        // fault. A new stat range needs an entry here to be covered.
        const struct {
            const char* name;
            const QuarnConfig::RNDFloat& range;
        } ranges[] = {
            {"hp", r.hp()},           {"attack", r.attack()}, {"attack_speed", r.attack_speed()},
            {"defence", r.defence()}, {"crit", r.crit()},     {"crit_damage", r.crit_damage()}};
        for (const auto& range : ranges) {
            // Equal bounds are allowed and give a fixed value.
            if (range.range.min() > range.range.max()) {
                report.Add("TbGenerateRole", row, std::string(range.name) + ": min is above max");
            }
        }
        // Testing min is enough, because the loop above already reports a max below it.
        if (r.hp().min() < 1)
            report.Add("TbGenerateRole", row, "hp must be at least 1");
        // Written as a negated comparison so that a NaN is reported as well; a test for "<= 0"
        // would let it pass.
        if (!(r.attack_speed().min() > 0)) {
            report.Add("TbGenerateRole", row, "attack_speed must be above 0");
        }
    }
}

void CheckLoadedOnlyTables(const Tables& tables, Report& report) {
    const auto& events = tables.TbBattleEvent();
    for (std::size_t i = 0; i < events.DataList().size(); ++i) {
        for (std::int32_t option : events.DataList()[i]->options()) {
            if (tables.TbBattleEventOption().GetOrDefault(option) == nullptr) {
                report.Add("TbBattleEvent", RowOf(events, i),
                           "option " + std::to_string(option) + " is not a TbBattleEventOption id");
            }
        }
    }
}

}  // namespace

// Dereferences the tables without a test, so the caller must make sure the set was built, as
// ContentCheck::Run does. The groups share nothing but the report, so their order only sets the
// order of the issues.
void CheckCardTables(const Content& content, Report& report) {
    const Tables& tables = *content.tables;
    CheckCards(tables, report);
    CheckRecipes(tables, report);
    CheckPackages(tables, report);
    CheckRarities(tables, report);
    CheckEquips(tables, report);
    CheckRoles(tables, report);
    CheckLoadedOnlyTables(tables, report);
}

}  // namespace ContentRules
