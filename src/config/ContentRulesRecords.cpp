// Rules of the line-per-record records: required ids, ranges, and the goods records that the
// bag, the shops and the rewards look up beside every skill, piece of equipment and potion
// (for equipment also its TbEquip row).
#include <cstdint>
#include <exception>
#include <set>
#include <string>

#include "config/ContentRules.h"

namespace ContentRules {

namespace {

// The heirs' starting skills; 10000 is also the built-in boss's only skill.
constexpr std::int32_t kFirstStartingSkill = 10000;
// The range is inclusive, so the ids 10000 to 10006 make seven starting skills.
constexpr std::int32_t kLastStartingSkill = 10006;
constexpr std::int32_t kLastQuality = 4;
constexpr std::int32_t kLastRarity = 3;
constexpr std::int32_t kLastAttribute = 30;
// The battle-event dialog has three option buttons.
constexpr std::size_t kOptionButtons = 3;

// The enum is unscoped so that its values compare directly with the plain integer listType and
// serve as case labels in CheckGifts.
enum ListType : std::int32_t { kSkillGoods = 0, kEquipGoods = 1, kConsumableGoods = 2 };

// Looks from a skill, piece of equipment or potion to its goods record of the same id; CheckGifts
// looks the other way, so together they require both sides to exist and agree. A finding is filed
// under the table and id passed in, not under CfgGift, because that is the record lacking its
// partner.
void CheckGiftOf(const Content& content, std::string_view table, std::int32_t id,
                 std::int32_t listType, Report& report) {
    // Without this guard a goods table that failed to load would be reported once more for every
    // skill, piece of equipment and potion.
    if (!content.gifts.loaded)
        return;
    const CfgGift* gift = content.gifts.Find(id);
    if (gift == nullptr) {
        // The type is compared only when a record was found, so one call adds at most one finding.
        report.Add(table, RecordOf(id), "has no CfgGift record");
    } else if (gift->listType != listType) {
        report.Add(table, RecordOf(id),
                   "its CfgGift record must have listType " + std::to_string(listType));
    }
}

void CheckSkills(const Content& content, Report& report) {
    if (!content.skills.loaded)
        return;
    // Walks the wanted ids rather than the records, because a missing skill has no record to
    // visit. For the same reason the finding names no row.
    for (std::int32_t id = kFirstStartingSkill; id <= kLastStartingSkill; ++id) {
        if (content.skills.Find(id) == nullptr) {
            report.Add("CfgSkill", "", "the starting skill " + std::to_string(id) + " is missing");
        }
    }
    // The checks on a record are independent: a bad quality does not hide a bad rarity, so one
    // pass lists all that these rules find in it.
    for (const CfgSkill* s : content.skills.list) {
        const std::string row = RecordOf(s->id);
        if (s->quality < 0 || s->quality > kLastQuality) {
            report.Add("CfgSkill", row, "quality must be a colour from 0 to 4");
        }
        if (s->rarity < 0 || s->rarity > kLastRarity) {
            report.Add("CfgSkill", row, "rarity must be 0 to 3");
        }
        if (s->mp < 0 || s->cd < 0)
            report.Add("CfgSkill", row, "mp and cd must not be negative");
        // A new hero starts with no MP at all.
        if (s->id >= kFirstStartingSkill && s->id <= kLastStartingSkill && s->mp != 0) {
            report.Add("CfgSkill", row, "a starting skill must cost no MP (a new hero has none)");
        }
        // The order of the tests matters: args may be unset, and must be known to be set before
        // its size is read. Zero values and four values are both refused.
        if (!s->args || s->args->empty() || s->args->size() > 3) {
            report.Add("CfgSkill", row, "args must hold 1 to 3 values for the description");
        } else {
            // A trial run of the description, in the plain form and in the form that takes a
            // colour. The texts are thrown away; only an exception counts. It is turned into a
            // finding here so that the remaining skills are still checked. Skills with a bad
            // number of args never get this far, which avoids a second finding for the same cause.
            try {
                s->GetDescribe(1);
                s->GetDescribe(1, "FFFFFF");
            } catch (const std::exception& e) {
                report.Add("CfgSkill", row,
                           std::string("describe does not format with its args: ") + e.what());
            }
        }
        CheckGiftOf(content, "CfgSkill", s->id, kSkillGoods, report);
    }
}

void CheckEquips(const Content& content, Report& report) {
    if (!content.equips.loaded)
        return;
    for (const CfgEquip* e : content.equips.list) {
        const std::string row = RecordOf(e->id);
        if (e->equipType < 0 || e->equipType > 3) {
            report.Add("CfgEquip", row, "equipType must be 0 to 3");
        }
        // Only equipType 0 is a weapon, so weaponsType is left unchecked on other equipment.
        if (e->equipType == 0 && (e->weaponsType < 1 || e->weaponsType > 4)) {
            report.Add("CfgEquip", row, "a weapon's weaponsType must be 1 to 4");
        }
        if (e->rarity < 0 || e->rarity > kLastRarity) {
            report.Add("CfgEquip", row, "rarity must be 0 to 3");
        }
        // Attribute keys start at 1, so 0 is refused as well as 31. Each bad key gets its own
        // finding.
        for (const auto& attribute : e->attributes) {
            if (attribute.key < 1 || attribute.key > kLastAttribute) {
                report.Add("CfgEquip", row,
                           "attribute " + std::to_string(attribute.key) +
                               " is not an attribute from 1 to 30");
            }
        }
        CheckGiftOf(content, "CfgEquip", e->id, kEquipGoods, report);
        // Rewards and the bag build the record's item from the Equip row of its id's text.
        const std::string text = std::to_string(e->id);
        // The record's id is a number but TbEquip is keyed by text, so 205, for example, is looked
        // up as "205". Without loaded tables the lookup is skipped rather than counted as a
        // missing row.
        if (content.tables != nullptr && content.tables->TbEquip().GetOrDefault(text) == nullptr)
            report.Add("CfgEquip", row, "has no TbEquip row \"" + text + "\" for its item");
    }
}

// Checks that every good points back at a record of the table its listType selects. That record's
// own check then demands the matching listType, so an id filed under the wrong type can show up
// from both sides.
void CheckGifts(const Content& content, Report& report) {
    if (!content.gifts.loaded)
        return;
    for (const CfgGift* g : content.gifts.list) {
        const std::string row = RecordOf(g->id);
        if (g->iconPath.empty())
            report.Add("CfgGift", row, "iconPath must not be empty");
        // Each case tests whether its own table is loaded first; otherwise a table that failed to
        // load would make each of its goods look orphaned.
        switch (g->listType) {
            case kSkillGoods:
                if (content.skills.loaded && content.skills.Find(g->id) == nullptr) {
                    report.Add("CfgGift", row, "a skill good must be a CfgSkill id");
                }
                break;
            case kEquipGoods:
                if (content.equips.loaded && content.equips.Find(g->id) == nullptr) {
                    report.Add("CfgGift", row, "an equipment good must be a CfgEquip id");
                }
                break;
            case kConsumableGoods:
                if (content.stores.loaded && content.stores.Find(g->id) == nullptr) {
                    report.Add("CfgGift", row, "a consumable must be a CfgStore id");
                }
                break;
            // An unknown listType leaves no table to look the id up in, so only the type is
            // reported. The rarity test below still runs for such a record.
            default:
                report.Add("CfgGift", row,
                           "listType must be 0 (skill), 1 (equipment) or 2 "
                           "(consumable)");
        }
        // Selling prices come by rarity from a table of four.
        if (g->listType != kConsumableGoods && (g->rarity < 0 || g->rarity > kLastRarity)) {
            report.Add("CfgGift", row, "rarity must be 0 to 3");
        }
    }
}

void CheckStores(const Content& content, Report& report) {
    if (!content.stores.loaded)
        return;
    for (const CfgStore* s : content.stores.list) {
        const std::string row = RecordOf(s->id);
        // Written as a negated comparison so that NaN is refused too; recover <= 0 would let it
        // through. A recover of 1, the full maximum, is allowed, while 1.2 is not.
        if (!(s->recover > 0) || s->recover > 1) {
            report.Add("CfgStore", row,
                       "recover must be a share of the maximum, above 0 and at "
                       "most 1");
        }
        if (s->price < 1)
            report.Add("CfgStore", row, "price must be at least 1");
        // A potion's goods record must be of the consumable type, or the lookups by type would
        // treat its id as a skill or equipment.
        CheckGiftOf(content, "CfgStore", s->id, kConsumableGoods, report);
    }
}

// Besides checking each record, makes sure that every rarity from 0 to 3 has at least one
// blessing, so that a choice by rarity has something to find.
void CheckBlesses(const Content& content, Report& report) {
    if (!content.blesses.loaded)
        return;
    std::set<std::int32_t> rarities;
    for (const CfgBless* b : content.blesses.list) {
        if (b->rarity < 0 || b->rarity > kLastRarity) {
            report.Add("CfgBless", RecordOf(b->id), "rarity must be 0 to 3");
        }
        // Rarities out of range go into the set too. That is harmless, since the loop below asks
        // only for 0 to 3.
        rarities.insert(b->rarity);
    }
    // With blessings of rarities 0, 1 and 3 only, this adds one finding, for rarity 2. It belongs
    // to the table as a whole, so no row is named.
    for (std::int32_t rarity = 0; rarity <= kLastRarity; ++rarity) {
        if (rarities.count(rarity) == 0) {
            report.Add("CfgBless", "", "no blessing of rarity " + std::to_string(rarity));
        }
    }
}

void CheckEvents(const Content& content, Report& report) {
    if (!content.events.loaded)
        return;
    for (const CfgBattleEvent* e : content.events.list) {
        const std::string row = RecordOf(e->id);
        if (e->des.empty())
            report.Add("CfgBattleEvent", row, "des must not be empty");
        if (e->options.empty() || e->options.size() > kOptionButtons) {
            report.Add("CfgBattleEvent", row, "an event offers 1 to 3 options, one per button");
        }
        // Runs even when the number of options is wrong, so unknown ids in an overlong list are
        // reported as well.
        for (std::int32_t option : e->options) {
            if (content.options.loaded && content.options.Find(option) == nullptr) {
                report.Add(
                    "CfgBattleEvent", row,
                    "option " + std::to_string(option) + " is not a CfgBattleEventOption id");
            }
        }
    }
}

void CheckFamily(const Content& content, Report& report) {
    if (content.genealogy.loaded) {
        // A spouse's attribute is drawn from 1 to the record count, both included.
        const auto count = static_cast<std::int32_t>(content.genealogy.list.size());
        if (count < 1) {
            report.Add("CfgGenealogy", "",
                       "at least 1 record is needed (ids are drawn from 1 to the count)");
        }
        // Takes the count as the highest id allowed. For the ids 1, 2 and 4 the count is 3, and 3
        // is reported missing: a draw from 1 to 3 could hit it, while 4 could never be drawn.
        for (std::int32_t id = 1; id <= count; ++id) {
            if (content.genealogy.Find(id) == nullptr) {
                report.Add("CfgGenealogy", "",
                           "the ids must run 1 to " + std::to_string(count) + "; " +
                               std::to_string(id) + " is missing");
                // Stops at the first gap, as one hole is enough to show that the numbering is
                // broken.
                break;
            }
        }
    }
    // Tested apart from the genealogy, so that either table can be checked when the other did not
    // load.
    if (content.names.loaded) {
        if (content.names.list.empty())
            report.Add("CfgGenerateName", "", "no name record");
        for (const CfgGenerateName* n : content.names.list) {
            if (n->female.empty() || n->male.empty()) {
                report.Add("CfgGenerateName", RecordOf(n->id), "female and male must not be empty");
            }
        }
    }
}

}  // namespace

// None of these checks relies on an earlier one having passed; they share only the read-only
// content and the report. Each one guards against its own table not being loaded, so this may be
// called after a partial load.
void CheckRecords(const Content& content, Report& report) {
    CheckSkills(content, report);
    CheckEquips(content, report);
    CheckGifts(content, report);
    CheckStores(content, report);
    CheckBlesses(content, report);
    CheckEvents(content, report);
    CheckFamily(content, report);
}

}  // namespace ContentRules
