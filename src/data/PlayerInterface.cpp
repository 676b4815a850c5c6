/*
 * Changes player values by reading and writing the player-data store under the same id, with no
 * copy kept here; the skill pick works on the configuration table instead. ReduceProperty reports
 * no shortfall, so whether a cost can be met has to be asked of IsEnough beforehand.
 */
#include "data/PlayerInterface.h"

#include <algorithm>
#include <vector>

#include "config/CfgSkill.h"
#include "config/ConfigManager.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using Server::DataMgr;
using Server::PropertyId;

// Holding exactly the value counts as enough: 50 meets a cost of 50.
bool PlayerInterface::IsEnough(std::int32_t propertyId, std::int32_t value) {
    return DataMgr::Get<std::int32_t>(propertyId) >= value;
}

void PlayerInterface::AddProperty(std::int32_t propertyId, std::int32_t value) {
    DataMgr::SetValue<std::int32_t>(propertyId, value + DataMgr::Get<std::int32_t>(propertyId));
}

void PlayerInterface::ReduceProperty(std::int32_t propertyId, std::int32_t value) {
    const std::int32_t current = DataMgr::Get<std::int32_t>(propertyId);
    if (current == 0)
        return;
    // With 30 held, taking 50 stores 0 rather than -20, and taking 10 stores 20.
    DataMgr::SetValue<std::int32_t>(propertyId, std::max(0, current - value));
}

void PlayerInterface::ClearProperty(std::int32_t propertyId) {
    DataMgr::SetValue<std::int32_t>(propertyId, 0);
}

void PlayerInterface::BattleNumber(bool isClear) {
    // Repeated calls give 1, 2, 3 and then stay at 3, which is still written each time.
    const std::int32_t count =
        isClear ? 0 : std::min(DataMgr::Get<std::int32_t>(PropertyId::BattleNum) + 1, 3);
    DataMgr::SetValue<std::int32_t>(PropertyId::BattleNum, count);
}

void PlayerInterface::SetFamilyName(const std::string& name) {
    DataMgr::SetValue<std::string>(PropertyId::FamilyName, name);
}

void PlayerInterface::SetLevel(std::int32_t level) {
    DataMgr::SetValue<std::int32_t>(PropertyId::Rank, level);
}

const CfgSkill* PlayerInterface::RandomSkill(std::int32_t rarity, std::int32_t quality) {
    const std::vector<const CfgSkill*> records = ConfigManager::GetCfgGroup<CfgSkill>(
        [&](const CfgSkill& skill) { return skill.rarity == rarity && skill.quality == quality; });
    if (records.empty()) {
        platform::Log::Warning("PlayerInterface.RandomSkill: no skill of rarity " +
                               std::to_string(rarity) + " and quality " + std::to_string(quality));
        return nullptr;
    }
    // Four matches give an index from 0 to 3; the early return above guarantees at least one
    // record.
    return records[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<std::int32_t>(records.size())))];
}
