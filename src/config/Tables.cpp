/*
 * Loads the whole table set in one pass: the constructor runs LoadTable once per table, which
 * derives the file name, asks the loader for the parsed JSON and builds the table from it. A
 * format or duplicate-key error gets the file name added and ends the construction.
 */
#include "config/Tables.h"

#include <cctype>
#include <utility>

#include "config/ConfigFormatError.h"
#include "config/DuplicateKeyError.h"

namespace QuarnConfig {

namespace {

// The parsed JSON lives only for this call; the finished table keeps its own rows.
template <typename T>
std::unique_ptr<T> LoadTable(const Tables::Loader& loader) {
    const std::string fileName = Tables::FileNameOf(T::Name);
    JsonNode root = loader(fileName);
    try {
        return std::make_unique<T>(root);
    } catch (ConfigFormatError& error) {
        // The bare throw after this passes on the same exception object, keeping its type and the
        // row context Table added.
        error.AddContext(fileName);
        throw;
    } catch (DuplicateKeyError& error) {
        error.AddContext(fileName);
        throw;
    }
}

}  // namespace

std::string Tables::FileNameOf(std::string_view tableName) {
    std::string name(tableName);
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Load order follows the member declarations in Tables.h, not this list. The QuarnConfig:: prefix
// is needed because accessors of the same names hide the table types inside the class.
Tables::Tables(const Loader& loader)
    : _tbBattleEvent(LoadTable<QuarnConfig::TbBattleEvent>(loader)),
      _tbBattleEventOption(LoadTable<QuarnConfig::TbBattleEventOption>(loader)),
      _tbEquip(LoadTable<QuarnConfig::TbEquip>(loader)),
      _tbEquipAttributes(LoadTable<QuarnConfig::TbEquipAttributes>(loader)),
      _tbGift(LoadTable<QuarnConfig::TbGift>(loader)),
      _tbItemType(LoadTable<QuarnConfig::TbItemType>(loader)),
      _tbGenerateMonster(LoadTable<QuarnConfig::TbGenerateMonster>(loader)),
      _tbMonster(LoadTable<QuarnConfig::TbMonster>(loader)),
      _tbMonsterSkill(LoadTable<QuarnConfig::TbMonsterSkill>(loader)),
      _tbLevel(LoadTable<QuarnConfig::TbLevel>(loader)),
      _tbLevelShop(LoadTable<QuarnConfig::TbLevelShop>(loader)),
      _tbMLAgentAction(LoadTable<QuarnConfig::TbMLAgentAction>(loader)),
      _tbMonsterEliteUp(LoadTable<QuarnConfig::TbMonsterEliteUp>(loader)),
      _tbGene(LoadTable<QuarnConfig::TbGene>(loader)),
      _tbGenealogy(LoadTable<QuarnConfig::TbGenealogy>(loader)),
      _tbSkill(LoadTable<QuarnConfig::TbSkill>(loader)),
      _tbState(LoadTable<QuarnConfig::TbState>(loader)),
      _tbBless(LoadTable<QuarnConfig::TbBless>(loader)),
      _tbCard(LoadTable<QuarnConfig::TbCard>(loader)),
      _tbCardCompose(LoadTable<QuarnConfig::TbCardCompose>(loader)),
      _tbCardPackage(LoadTable<QuarnConfig::TbCardPackage>(loader)),
      _tbCardRarity(LoadTable<QuarnConfig::TbCardRarity>(loader)),
      _tbGenerateRole(LoadTable<QuarnConfig::TbGenerateRole>(loader)),
      _tbGenerateName(LoadTable<QuarnConfig::TbGenerateName>(loader)),
      _tbStore(LoadTable<QuarnConfig::TbStore>(loader)) {}

Tables::~Tables() = default;

}  // namespace QuarnConfig
