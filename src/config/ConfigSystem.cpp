/*
 * Answers the game's configuration lookups from the loaded table set and from a few lists derived
 * from it. RegisterEvents must run first: it loads the tables, keeps a pointer to them and builds
 * the lists for card recipes, skill points and card rarity. Lookups that read a table go through
 * TablesOrThrow, which throws when that has not happened, whereas those on the derived lists
 * simply find nothing. Much of what is returned points into the tables, which must therefore
 * outlive its use.
 */
#include "config/ConfigSystem.h"

#include <stdexcept>
#include <string>

#include "config/ConfigFormatError.h"
#include "config/QuarnConfigManager.h"
#include "config/Tables.h"
#include "config/TablesUnavailableError.h"
#include "platform/base/Log.h"

using QuarnConfig::Tables;

// The order matters: the tables must exist before their address is taken, and the three Build
// steps read mTables without testing it. Those steps append and clear nothing, so running this
// twice on one object would enter every recipe, skill and rarity twice.
void ConfigSystem::RegisterEvents() {
    QuarnConfigManager& manager = QuarnConfigManager::GetInst();
    manager.InitTables();
    mTables = &manager.GetTables();
    BuildCardRecipes();
    BuildSkillPoints();
    BuildCardRarity();
}

void ConfigSystem::BuildCardRecipes() {
    const auto& rows = mTables->TbCardCompose().DataList();
    for (std::size_t rowIndex = 0; rowIndex < rows.size(); ++rowIndex) {
        const QuarnConfig::CardCompose& recipe = *rows[rowIndex];
        const std::vector<std::string>& cards = recipe.cards();
        const std::size_t n = cards.size();
        // A lone card has no partner to pair with; such a row is an authoring error, reported
        // where the author can find it instead of reading past the list.
        if (n == 1) {
            QuarnConfig::ConfigFormatError error(
                "cards", "a recipe needs at least two cards, found 1 (\"" + cards[0] + "\")");
            // Each context goes in front of the one before, so the row is added first and the file
            // last. For rowIndex 2 and id 7 the message reads file name, "row 3 (id 7)", "cards",
            // then the problem.
            error.AddContext("row " + std::to_string(rowIndex + 1) + " (id " +
                             std::to_string(recipe.id()) + ")");
            error.AddContext(Tables::FileNameOf(QuarnConfig::TbCardCompose::Name));
            throw error;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& card = cards[i];
            // A recipe of A and B is stored under both cards, A with partner B and B with partner
            // A, so a lookup works in either order. A row with no cards adds nothing.
            mCardCraftList[card].push_back({card, cards[(i + 1) % 2], recipe.result()});
        }
    }
}

void ConfigSystem::BuildSkillPoints() {
    for (const QuarnConfig::Skill* skill : mTables->TbSkill().DataList()) {
        if (!skill->use_point())
            continue;
        // added is true only the first time a slot point turns up, which keeps mValidSkillPoints
        // free of duplicates. Usable skills with points 3, 1, 3 give the points 3, 1 and two
        // lists, the one for 3 holding two skills in table order.
        auto [it, added] = mSkillPointList.try_emplace(skill->slot_point());
        if (added)
            mValidSkillPoints.push_back(skill->slot_point());
        it->second.push_back(skill);
    }
}

void ConfigSystem::BuildCardRarity() {
    for (const QuarnConfig::CardRarity* rarity : mTables->TbCardRarity().DataList()) {
        // Keeps the address of the value inside the row, not a copy, so the entry is good only as
        // long as the tables are. Entries follow the row order.
        mCardRarity.push_back(&rarity->slot_point());
    }
}

// The common gate of the table lookups: calling too early gives an error that names the cause
// instead of a null dereference.
const Tables& ConfigSystem::TablesOrThrow() const {
    if (mTables == nullptr) {
        throw QuarnConfig::TablesUnavailableError(
            "ConfigSystem is read before its RegisterEvents built the tables");
    }
    return *mTables;
}

const QuarnConfig::Card* ConfigSystem::GetCfgCard(std::string_view id) const {
    return TablesOrThrow().TbCard().GetOrDefault(id);
}

const QuarnConfig::CardPackage* ConfigSystem::GetCfgCardPackage(std::string_view id) const {
    return TablesOrThrow().TbCardPackage().GetOrDefault(id);
}

// Finds the result of combining two cards, or null when no recipe joins them. If several recipes
// join the same pair, the one earliest in the table wins, because entries were appended in row
// order.
const std::string* ConfigSystem::GetComposeCardId(std::string_view leftId,
                                                  std::string_view rightId) const {
    if (leftId.empty() || rightId.empty())
        return nullptr;
    auto left = mCardCraftList.find(leftId);
    if (left == mCardCraftList.end())
        return nullptr;
    // A shortcut: every partner is itself a card of some recipe and so has its own entry, which
    // means a right card without one cannot match below.
    if (mCardCraftList.find(rightId) == mCardCraftList.end())
        return nullptr;
    for (const CardCraftInfo& info : left->second) {
        if (info.craftWithId == rightId)
            return &info.resultId;
    }
    return nullptr;
}

const QuarnConfig::Level* ConfigSystem::GetLevelByLayer(std::int32_t rank) const {
    return TablesOrThrow().TbLevel().GetOrDefault(rank);
}

const QuarnConfig::Skill* ConfigSystem::GetCfgSkill(std::string_view id) const {
    return TablesOrThrow().TbSkill().GetOrDefault(id);
}

const std::vector<const QuarnConfig::Skill*>& ConfigSystem::GetCfgAllSkill() const {
    return TablesOrThrow().TbSkill().DataList();
}

// Matches the slot point exactly. A list that is returned holds at least one skill, since a list
// is created only when a skill is about to be added; a point without usable skills gives null.
const std::vector<const QuarnConfig::Skill*>* ConfigSystem::GetSkillByPoint(
    std::int32_t slotPoint) const {
    auto it = mSkillPointList.find(slotPoint);
    return it == mSkillPointList.end() ? nullptr : &it->second;
}

// Takes every point up to and including slotPoint, in the order the skill table first used them,
// not sorted: from 3, 1, 5 a limit of 3 gives 3, 1.
std::vector<std::int32_t> ConfigSystem::GetValidSkillSlotPoints(std::int32_t slotPoint) const {
    std::vector<std::int32_t> points;
    for (std::int32_t point : mValidSkillPoints) {
        if (point <= slotPoint)
            points.push_back(point);
    }
    return points;
}

// Returns a reference, so unlike the neighbouring lookups by id it offers no null to test for; a
// missing id is left to the table's Get.
const QuarnConfig::Monster& ConfigSystem::GetCfgMonster(std::string_view id) const {
    return TablesOrThrow().TbMonster().Get(id);
}

const std::vector<const QuarnConfig::Monster*>& ConfigSystem::GetAllCfgMonster() const {
    return TablesOrThrow().TbMonster().DataList();
}

const QuarnConfig::Bless* ConfigSystem::GetCfgBless(std::string_view id) const {
    // Tested before the tables are touched, so an empty id gives null even before RegisterEvents
    // has run.
    if (id.empty())
        return nullptr;
    return TablesOrThrow().TbBless().GetOrDefault(id);
}

const QuarnConfig::Gene* ConfigSystem::GetCfgGene(std::string_view id) const {
    return TablesOrThrow().TbGene().GetOrDefault(id);
}

const std::vector<const QuarnConfig::Gene*>& ConfigSystem::GetCfgAllGene() const {
    return TablesOrThrow().TbGene().DataList();
}

const QuarnConfig::LevelShop* ConfigSystem::GetCfgLevelShop(std::string_view id) const {
    return TablesOrThrow().TbLevelShop().GetOrDefault(id);
}

const QuarnConfig::Equip* ConfigSystem::GetCfgEquip(std::string_view id) const {
    return TablesOrThrow().TbEquip().GetOrDefault(id);
}

const QuarnConfig::GenerateRole* ConfigSystem::GetGenerateRoleById(std::string_view id) const {
    return TablesOrThrow().TbGenerateRole().GetOrDefault(id);
}

const QuarnConfig::GenerateMonster* ConfigSystem::GetGenerateMonsterById(
    std::string_view id) const {
    return TablesOrThrow().TbGenerateMonster().GetOrDefault(id);
}

// Scans the whole table on each call and keeps the table's order; no match gives an empty list.
std::vector<const QuarnConfig::GenerateMonster*> ConfigSystem::GetGenerateMonsterByType(
    std::int32_t monsterType) const {
    std::vector<const QuarnConfig::GenerateMonster*> found;
    for (const QuarnConfig::GenerateMonster* row : TablesOrThrow().TbGenerateMonster().DataList()) {
        if (row->type() == monsterType)
            found.push_back(row);
    }
    return found;
}

// An unknown typeId gives null without a log, and is tested first, so it does so even with a
// negative action. For a row with three values, actions 0 to 2 give a value, 3 logs an error and
// gives null, and -1 throws.
const std::string* ConfigSystem::GetCfgMLAgentAction(std::string_view typeId,
                                                     std::int32_t action) const {
    const QuarnConfig::MLAgentAction* row = TablesOrThrow().TbMLAgentAction().GetOrDefault(typeId);
    if (row == nullptr)
        return nullptr;
    // Must come before the cast below, which would turn -1 into a huge index and report it as
    // merely too large.
    if (action < 0) {
        throw std::out_of_range("GetCfgMLAgentAction: negative action " + std::to_string(action));
    }
    const auto& values = row->action_values();
    if (static_cast<std::size_t>(action) >= values.size()) {
        platform::Log::Error("Action Value not found! for :" + std::string(typeId) +
                             " action:" + std::to_string(action));
        return nullptr;
    }
    return &values[static_cast<std::size_t>(action)].value();
}

// Here the tables are required whatever the id is; an empty one gets no early null as in
// GetCfgBless.
const QuarnConfig::MonsterEliteUp* ConfigSystem::GetMonsterEliteUp(std::string_view id) const {
    return TablesOrThrow().TbMonsterEliteUp().GetOrDefault(id);
}
