// The configuration system, the third system of the start-up (Global::Cfg): the game's one
// entry to the configuration tables.
//
// Contract:
// - RegisterEvents makes sure the table set is built (QuarnConfigManager) and builds the three
//   derived indices: the card recipes by card, the usable skills by slot point, and the card
//   rarity weights. It catches nothing: a table set that fails to build, or a recipe row that
//   names a single card (ConfigFormatError naming file, row and field), ends the start-up. Every
//   system added after it may read the tables in its constructor.
// - Afterwards it only answers. Single-row look-ups give the table's row or null (absent), and
//   log nothing; GetCfgMonster alone raises KeyNotFoundError for a missing id. Whole lists and
//   index lists are the tables' and the indices' own containers, never copies, and allocate
//   nothing; GetValidSkillSlotPoints and GetGenerateMonsterByType build a new list per call.
// - Look-ups before a successful RegisterEvents raise TablesUnavailableError.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/CardCraftInfo.h"
#include "config/TableTypes.h"
#include "core/BaseSystem.h"

namespace QuarnConfig {
class Tables;
}  // namespace QuarnConfig

class ConfigSystem : public BaseSystem {
public:
    void RegisterEvents() override;

    const QuarnConfig::Card* GetCfgCard(std::string_view id) const;
    const QuarnConfig::CardPackage* GetCfgCardPackage(std::string_view id) const;
    // The result of combining the two cards, in either order; null when either id is empty, is
    // in no recipe, or no recipe joins the two. The first recipe of the compose table wins.
    const std::string* GetComposeCardId(std::string_view leftId, std::string_view rightId) const;
    const QuarnConfig::Level* GetLevelByLayer(std::int32_t rank) const;
    const QuarnConfig::Skill* GetCfgSkill(std::string_view id) const;
    const std::vector<const QuarnConfig::Skill*>& GetCfgAllSkill() const;
    // The usable skills (use_point set) of that slot point, in skill-table order; null when none.
    const std::vector<const QuarnConfig::Skill*>* GetSkillByPoint(std::int32_t slotPoint) const;
    // The known slot points not above slotPoint, in the order they first occur in the skill
    // table.
    std::vector<std::int32_t> GetValidSkillSlotPoints(std::int32_t slotPoint) const;
    const QuarnConfig::Monster& GetCfgMonster(std::string_view id) const;
    const std::vector<const QuarnConfig::Monster*>& GetAllCfgMonster() const;
    // Null for an empty id without consulting the table.
    const QuarnConfig::Bless* GetCfgBless(std::string_view id) const;
    const QuarnConfig::Gene* GetCfgGene(std::string_view id) const;
    const std::vector<const QuarnConfig::Gene*>& GetCfgAllGene() const;
    const QuarnConfig::LevelShop* GetCfgLevelShop(std::string_view id) const;
    const QuarnConfig::Equip* GetCfgEquip(std::string_view id) const;
    const QuarnConfig::GenerateRole* GetGenerateRoleById(std::string_view id) const;
    const QuarnConfig::GenerateMonster* GetGenerateMonsterById(std::string_view id) const;
    std::vector<const QuarnConfig::GenerateMonster*> GetGenerateMonsterByType(
        std::int32_t monsterType) const;
    // The value text at position `action` of the row's action_values (the entry's own key is not
    // consulted). Null without a row (no log) and, with the error "Action Value not found! for
    // :<typeId> action:<action>", for a position past the end. A negative action raises
    // std::out_of_range.
    const std::string* GetCfgMLAgentAction(std::string_view typeId, std::int32_t action) const;
    const QuarnConfig::MonsterEliteUp* GetMonsterEliteUp(std::string_view id) const;
    const std::vector<const QuarnConfig::PointWeight*>& GetCardRarity() const {
        return mCardRarity;
    }

    // Card id to the recipes it takes part in, in compose-table order.
    std::unordered_map<std::string, std::vector<CardCraftInfo>, QuarnConfig::TableKeyHash,
                       std::equal_to<>>
        mCardCraftList;
    // Slot point to the usable skills of that point, in skill-table order.
    std::unordered_map<std::int32_t, std::vector<const QuarnConfig::Skill*>> mSkillPointList;
    // The distinct slot points of the usable skills, in order of first occurrence.
    std::vector<std::int32_t> mValidSkillPoints;
    // The slot_point record of every rarity row, in rarity-table order (the rows' own records).
    std::vector<const QuarnConfig::PointWeight*> mCardRarity;

private:
    const QuarnConfig::Tables& TablesOrThrow() const;
    void BuildCardRecipes();
    void BuildSkillPoints();
    void BuildCardRarity();

    const QuarnConfig::Tables* mTables = nullptr;
};
