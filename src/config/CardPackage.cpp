/*
 * Builds a package from a JSON row or from ready values, and prints it with its loot entries.
 */
#include "config/CardPackage.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// The draw count and the list are independent: 5 draws from 3 entries is valid, since an entry can
// be drawn again.
CardPackage::CardPackage(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _des(RowReader::Text(row, "des")),
      _rewardTimes(RowReader::Int(row, "reward_times")),
      _lootList(RowReader::RecordList<LootItem>(row, "loot_list")) {}

CardPackage::CardPackage(std::string id, std::string des, std::int32_t rewardTimes,
                         std::vector<LootItem> lootList)
    : _id(std::move(id)),
      _des(std::move(des)),
      _rewardTimes(rewardTimes),
      _lootList(std::move(lootList)) {}

std::string CardPackage::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("des", _des)
        .Field("reward_times", _rewardTimes)
        .Field("loot_list", _lootList)
        .Finish();
}

}  // namespace QuarnConfig
