/*
 * Filters the equipment table down to one rarity on each call and draws one matching record.
 */
#include "data/EquipInterface.h"

#include <string>
#include <vector>

#include "config/CfgEquip.h"
#include "config/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

const CfgEquip* EquipInterface::RandomEquip(std::int32_t quality) {
    const std::vector<const CfgEquip*> records = ConfigManager::GetCfgGroup<CfgEquip>(
        [&](const CfgEquip& equip) { return equip.rarity == quality; });
    if (records.empty()) {
        platform::Log::Warning("EquipInterface.RandomEquip: no equipment of rarity " +
                               std::to_string(quality));
        return nullptr;
    }
    // Range leaves out its upper bound, so 3 records give index 0, 1 or 2; the empty case has to
    // return first.
    return records[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<std::int32_t>(records.size())))];
}
