/*
 * Bag items live in the player-data store, and each call here goes to DataMgr for them. The
 * store's key is the uid, while GetItem and GetEquips select by cfgId, which several items may
 * share.
 */
#include "data/BagInterface.h"

#include <vector>

#include "config/CfgEquip.h"
#include "config/ConfigManager.h"
#include "data/Common.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"

using Server::BagItem;
using Server::DataMgr;

std::optional<std::vector<std::shared_ptr<BagItem>>> BagInterface::Items() {
    return DataMgr::GetAll<BagItem>();
}

void BagInterface::AddItem(std::int32_t id, std::int32_t level) {
    auto item = std::make_shared<BagItem>();
    // The uid is both a field of the record and its key in the store, so it is set once here and
    // used for both.
    item->uid = Common::GetUid();
    item->cfgId = id;
    item->level = level;
    DataMgr::SetValue<BagItem>(item->uid, item);
}

void BagInterface::ReduceItem(std::int32_t uid) {
    if (DataMgr::IsFindItem<BagItem>(uid))
        DataMgr::DeleteValue<BagItem>(uid);
}

std::shared_ptr<BagItem> BagInterface::GetItem(std::int32_t cfgId) {
    return DataMgr::Get<BagItem>(
        [cfgId](const std::shared_ptr<BagItem>& item) { return item && item->cfgId == cfgId; });
}

std::vector<std::shared_ptr<BagItem>> BagInterface::GetEquips() {
    std::vector<std::shared_ptr<BagItem>> equips;
    // A store that never held an item yields no list at all, which callers see as an empty result.
    const auto items = Items();
    if (!items)
        return equips;
    for (const std::shared_ptr<BagItem>& item : *items) {
        if (item != nullptr && ConfigManager::GetCfg<CfgEquip>(item->cfgId, false) != nullptr)
            equips.push_back(item);
    }
    return equips;
}

void BagInterface::AllRemoveBag() {
    DataMgr::AllRemove<BagItem>();
}

void BagInterface::AddBagCell(std::int32_t index) {
    // The array is changed through this pointer, without a SetValue: a page of 12 cells becomes 18
    // in the store itself.
    const auto pages = DataMgr::Get<std::vector<std::int32_t>>(Server::PropertyId::Bag);
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (pages == nullptr || index < 0 || static_cast<std::size_t>(index) >= pages->size()) {
        platform::Log::Error("BagInterface.AddBagCell: there is no bag page " +
                             std::to_string(index));
        return;
    }
    (*pages)[static_cast<std::size_t>(index)] += 6;
}
