// The bag model, added in the start-up's third group and found by Global::GetSystem<BagSystem>.
// It reads no other system.
//
// The bag's goods (BagItem records of the player-data store) are laid out in three pages, one per
// StoreType, the page of a good being the listType of its CfgGift record. A page has as many
// cells as the player value Bag unlocks for it: the first cells hold the page's goods in store
// order, the rest are empty, and goods beyond the last unlocked cell get no cell.
//
// - A page is built on first use (RefreshBag) and kept, unchanged by later changes to the bag,
//   until it is dropped (RemoveBagKey rebuilds it, ClearBagData drops every page). DicBagCell
//   remembers how many goods the page had when it was built.
// - AddCell appends empty cells to the page as it stands and records one unlock of 6 cells.
// - The basket holds cells marked for discarding or selling and the positive prices of them.
//   Settling deletes the marked goods, pays the sum of the prices, rebuilds the page and empties
//   the basket; an empty basket settles to nothing at all.
// - ClearBagData marks the end of a run's bag: with the pages it empties the basket and counts
//   one more clear (Clears), so a screen that marked goods can tell its marks are stale.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/BaseSystem.h"
#include "run/BagData.h"
#include "run/StoreType.h"

class BagSystem : public BaseSystem {
public:
    // A page's cells: a BagData for a filled cell, none for an empty one.
    using Page = std::vector<std::optional<BagData>>;

    void RefreshBag(StoreType page);
    // Null while the page is not built.
    const Page* GetBagData(StoreType page) const;
    void RemoveBagKey(StoreType page);
    void ClearBagData();
    void AddCell(StoreType page, std::int32_t count);
    bool IsBagMaxCell(StoreType page) const;
    // The built page's filled cells of that configuration id; 0 for a page not built.
    std::int32_t GetDrugCount(std::int32_t cfgId, StoreType page) const;

    void AddDisCardOrSell(const BagData& bagData, std::int32_t price);
    void RemoveDisCardOrSell(const BagData& bagData, std::int32_t price);
    void DisCardOrSellSettlement(StoreType page);
    void ClearDisCardOrSell();

    // How many times ClearBagData ran.
    std::int32_t Clears() const { return _clears; }
    // The basket's size, goods and prices.
    std::size_t BasketCount() const { return _sellList.size(); }
    const std::vector<std::int32_t>& BasketPrices() const { return _sellPriceList; }

    std::unordered_map<StoreType, Page> DicBag;
    std::unordered_map<StoreType, std::int32_t> DicBagCell;

private:
    // The page's unlocked cells; 0 when the player value has no entry for it.
    static std::int32_t UnlockedCells(StoreType page);

    std::vector<BagData> _sellList;
    std::vector<std::int32_t> _sellPriceList;
    std::int32_t _clears = 0;
};
