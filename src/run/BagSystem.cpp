/*
 * Lays the stored goods out into pages of cells and settles the goods marked for discarding or
 * sale. RefreshBag filters the store's records into a cached page, which the queries then read
 * without going back to the store. The basket is filled and emptied by the marking methods.
 * Settlement changes the store first and rebuilds the page after, because a cached page does not
 * follow the store by itself.
 */
#include "run/BagSystem.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "config/CfgGift.h"
#include "config/ConfigManager.h"
#include "data/BagInterface.h"
#include "data/DataMgr.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"

namespace {

// The same number selects a good's listType, the entry of the Bag player value and the page passed
// to AddBagCell.
std::int32_t PageIndex(StoreType page) {
    return static_cast<std::int32_t>(page);
}

}  // namespace

void BagSystem::RefreshBag(StoreType page) {
    if (DicBag.contains(page))
        return;
    std::vector<std::shared_ptr<Server::BagItem>> goods;
    if (const auto items = BagInterface::Items()) {
        for (const std::shared_ptr<Server::BagItem>& item : *items) {
            if (item == nullptr)
                continue;
            const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(item->cfgId, true);
            if (gift != nullptr && gift->listType == PageIndex(page))
                goods.push_back(item);
        }
    }
    // Counts the goods before the cells limit them: 7 goods with 5 unlocked cells give a count of
    // 7 and 5 filled cells, while 3 goods give 3 filled and 2 empty.
    DicBagCell[page] = static_cast<std::int32_t>(goods.size());

    Page cells;
    const std::int32_t unlocked = UnlockedCells(page);
    cells.reserve(static_cast<std::size_t>(std::max(0, unlocked)));
    for (std::int32_t i = 0; i < unlocked; ++i) {
        if (static_cast<std::size_t>(i) < goods.size())
            cells.emplace_back(BagData{goods[static_cast<std::size_t>(i)], page});
        else
            cells.emplace_back(std::nullopt);
    }
    DicBag[page] = std::move(cells);
}

// The pointer stays good until the page is erased, so fetch it again after RemoveBagKey or
// ClearBagData.
const BagSystem::Page* BagSystem::GetBagData(StoreType page) const {
    const auto it = DicBag.find(page);
    return it == DicBag.end() ? nullptr : &it->second;
}

void BagSystem::RemoveBagKey(StoreType page) {
    DicBag.erase(page);
    RefreshBag(page);
}

void BagSystem::ClearBagData() {
    DicBag.clear();
    // A basket kept past the run would pay for goods that are gone, or delete a later good that
    // drew the same uid.
    ClearDisCardOrSell();
    ++_clears;
}

void BagSystem::AddCell(StoreType page, std::int32_t count) {
    Page& cells = DicBag[page];
    for (std::int32_t i = 0; i < count; ++i)
        cells.emplace_back(std::nullopt);
    BagInterface::AddBagCell(PageIndex(page));
}

// Compares the goods counted at the page's last build with the cells unlocked now. A page with no
// count is taken to hold 0 goods.
bool BagSystem::IsBagMaxCell(StoreType page) const {
    const auto it = DicBagCell.find(page);
    const std::int32_t goods = it == DicBagCell.end() ? 0 : it->second;
    return goods >= UnlockedCells(page);
}

std::int32_t BagSystem::GetDrugCount(std::int32_t cfgId, StoreType page) const {
    const Page* cells = GetBagData(page);
    if (cells == nullptr)
        return 0;
    // Counts cells, not amounts, so goods that got no cell are left out.
    return static_cast<std::int32_t>(
        std::count_if(cells->begin(), cells->end(), [&](const auto& cell) {
            return cell && cell->bagItem != nullptr && cell->bagItem->cfgId == cfgId;
        }));
}

void BagSystem::AddDisCardOrSell(const BagData& bagData, std::int32_t price) {
    _sellList.push_back(bagData);
    if (price > 0)
        _sellPriceList.push_back(price);
}

void BagSystem::RemoveDisCardOrSell(const BagData& bagData, std::int32_t price) {
    // The same record matches at once; a different record matches by uid, which covers a good
    // whose record object was replaced since it was marked.
    const auto marked = std::find_if(_sellList.begin(), _sellList.end(), [&](const BagData& cell) {
        return cell.bagItem == bagData.bagItem ||
               (cell.bagItem != nullptr && bagData.bagItem != nullptr &&
                cell.bagItem->uid == bagData.bagItem->uid);
    });
    if (marked != _sellList.end())
        _sellList.erase(marked);
    if (price > 0) {
        // Prices are not tied to cells. Removing the first equal one is enough because just the
        // sum is used: 30, 50, 30 without one 30 still pays 80.
        const auto recorded = std::find(_sellPriceList.begin(), _sellPriceList.end(), price);
        if (recorded != _sellPriceList.end())
            _sellPriceList.erase(recorded);
    }
}

void BagSystem::DisCardOrSellSettlement(StoreType page) {
    if (_sellList.empty())
        return;
    for (const BagData& cell : _sellList) {
        if (cell.bagItem != nullptr)
            BagInterface::ReduceItem(cell.bagItem->uid);
    }
    PlayerInterface::AddProperty(Server::PropertyId::Gold,
                                 std::accumulate(_sellPriceList.begin(), _sellPriceList.end(), 0));
    // Must follow the ReduceItem calls, since the rebuild reads the store again and would
    // otherwise lay out the goods just given up.
    RemoveBagKey(page);
    ClearDisCardOrSell();
}

void BagSystem::ClearDisCardOrSell() {
    _sellList.clear();
    _sellPriceList.clear();
}

std::int32_t BagSystem::UnlockedCells(StoreType page) {
    const auto pages = Server::DataMgr::Get<std::vector<std::int32_t>>(Server::PropertyId::Bag);
    // A negative page number becomes a huge unsigned index here, so the range check below rejects
    // it too.
    const auto index = static_cast<std::size_t>(PageIndex(page));
    if (pages == nullptr || index >= pages->size())
        return 0;
    return (*pages)[index];
}
