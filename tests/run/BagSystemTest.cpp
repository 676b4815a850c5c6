// The bag's pages (filled cells, empty cells, goods beyond the unlocked ones), unlocking cells,
// and the basket's settlement.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunRecordsFixture.h"
#include "data/BagInterface.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "run/BagSystem.h"

namespace {

using Server::DataMgr;
using Server::PropertyId;

class BagSystemTest : public RunRecordsTest {
protected:
    void SetUp() override {
        RunRecordsTest::SetUp();
        // Skills 1-19, equipment 20-39, consumables 40-49.
        std::vector<std::string> gifts;
        for (int id = 1; id < 50; ++id) {
            const int listType = id < 20 ? 0 : id < 40 ? 1 : 2;
            gifts.push_back(std::to_string(id) + R"(={"id": )" + std::to_string(id) +
                            R"(, "listType": )" + std::to_string(listType) + "}");
        }
        WriteRecords("CfgGift", gifts);
        // Unlocked cells of the skill, equipment and consumable pages.
        DataMgr::SetValue<std::vector<std::int32_t>>(
            PropertyId::Bag,
            std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{12, 6, 18}));
    }

    // The uid of each cell in order, 0 for an empty one.
    std::vector<int> Cells(StoreType page) const {
        std::vector<int> uids;
        // A page that was never built gives an empty list, while a built page without goods gives
        // one 0 per unlocked cell; tests can tell the two apart.
        if (const BagSystem::Page* cells = _bag.GetBagData(page)) {
            for (const std::optional<BagData>& cell : *cells) {
                uids.push_back(cell ? cell->bagItem->uid : 0);
                if (cell) {
                    EXPECT_EQ(cell->type, page);
                }
            }
        }
        return uids;
    }

    // Stores goods of those ids; their uids in order.
    static std::vector<int> Store(const std::vector<int>& cfgIds) {
        std::vector<int> uids;
        for (int id : cfgIds) {
            BagInterface::AddItem(id, 1);
            // Relies on AddItem putting each new good at the end as an entry of its own, even when
            // the same id is stored again.
            uids.push_back(BagInterface::Items()->back()->uid);
        }
        return uids;
    }

    static int Gold() { return DataMgr::Get<std::int32_t>(PropertyId::Gold); }
    static int Unlocked(StoreType page) {
        // The page's enum value is its index in the stored list, so the fixture starts with 12
        // cells for Skill, 6 for Equip and 18 for Drug.
        return (*DataMgr::Get<std::vector<std::int32_t>>(PropertyId::Bag))[static_cast<int>(page)];
    }

    BagSystem _bag;
};

TEST_F(BagSystemTest, APageFillsItsUnlockedCellsInStoreOrder) {
    // The ids are mixed across the pages on purpose. Equipment is at positions 0, 2, 3, 4, 5, 7, 8
    // and 9; the first six fill the page and ids 26 and 27 are left over.
    const std::vector<int> uids = Store({20, 1, 21, 22, 23, 24, 2, 25, 26, 27, 40, 40, 41, 40});
    const std::vector<int> equips = {uids[0], uids[2], uids[3], uids[4], uids[5], uids[7]};
    _bag.RefreshBag(StoreType::Equip);
    _bag.RefreshBag(StoreType::Skill);
    _bag.RefreshBag(StoreType::Drug);

    EXPECT_EQ(Cells(StoreType::Equip), equips) << "8 goods in 6 cells: the last two get none";
    // This counts the goods of the page, not its filled cells, so it can exceed the 6 unlocked
    // ones. That is how the page is known to be full.
    EXPECT_EQ(_bag.DicBagCell[StoreType::Equip], 8);
    EXPECT_TRUE(_bag.IsBagMaxCell(StoreType::Equip));

    std::vector<int> skills(12, 0);
    skills[0] = uids[1];
    skills[1] = uids[6];
    EXPECT_EQ(Cells(StoreType::Skill), skills) << "2 goods in 12 cells: 10 stay empty";
    EXPECT_EQ(_bag.DicBagCell[StoreType::Skill], 2);
    EXPECT_FALSE(_bag.IsBagMaxCell(StoreType::Skill));

    // Id 40 was stored three times as separate goods, which are added up. The count looks only at
    // the page asked for, so the skill page has none.
    EXPECT_EQ(_bag.GetDrugCount(40, StoreType::Drug), 3);
    EXPECT_EQ(_bag.GetDrugCount(41, StoreType::Drug), 1);
    EXPECT_EQ(_bag.GetDrugCount(40, StoreType::Skill), 0);
}

TEST_F(BagSystemTest, ABuiltPageStaysAsItWasUntilItIsDropped) {
    EXPECT_EQ(_bag.GetBagData(StoreType::Skill), nullptr);
    EXPECT_FALSE(_bag.IsBagMaxCell(StoreType::Skill)) << "never built: no goods remembered";
    _bag.RefreshBag(StoreType::Skill);
    EXPECT_EQ(Cells(StoreType::Skill), std::vector<int>(12, 0)) << "no bag items at all";

    const int uid = Store({3})[0];
    // Refreshing a page that exists does not read the goods again, so the new one stays out of
    // sight.
    _bag.RefreshBag(StoreType::Skill);
    EXPECT_EQ(Cells(StoreType::Skill)[0], 0) << "built once, kept";

    // Drops one page and builds it again at once: the cells are there without another RefreshBag.
    // ClearBagData below drops all the pages and leaves them unbuilt.
    _bag.RemoveBagKey(StoreType::Skill);
    EXPECT_EQ(Cells(StoreType::Skill)[0], uid) << "dropped and built again";

    _bag.RefreshBag(StoreType::Equip);
    _bag.ClearBagData();
    EXPECT_EQ(_bag.GetBagData(StoreType::Skill), nullptr);
    EXPECT_EQ(_bag.GetBagData(StoreType::Equip), nullptr);
}

TEST_F(BagSystemTest, AddingCellsAppendsEmptyOnesAndRecordsOneUnlock) {
    const std::vector<int> uids = Store({20, 21});
    _bag.RefreshBag(StoreType::Equip);
    // Changes two things together: the page in memory grows by 6 empty cells, and the stored
    // unlock count goes from 6 to 12. A page built later takes its size from that count.
    _bag.AddCell(StoreType::Equip, 6);
    EXPECT_EQ(Cells(StoreType::Equip),
              (std::vector<int>{uids[0], uids[1], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Unlocked(StoreType::Equip), 12);
    EXPECT_EQ(Unlocked(StoreType::Skill), 12) << "other pages keep theirs";

    _bag.RemoveBagKey(StoreType::Equip);
    EXPECT_EQ(Cells(StoreType::Equip).size(), 12u) << "the unlock outlives the page";
}

TEST_F(BagSystemTest, SettlingTheBasketDeletesItsGoodsAndPaysTheirPrices) {
    const std::vector<int> uids = Store({20, 21, 22, 23});
    DataMgr::SetValue<std::int32_t>(PropertyId::Gold, 10);
    _bag.RefreshBag(StoreType::Equip);
    // Copied by value, so the entries used below do not depend on the bag keeping this page.
    const BagSystem::Page cells = *_bag.GetBagData(StoreType::Equip);

    _bag.AddDisCardOrSell(*cells[0], 75);
    _bag.AddDisCardOrSell(*cells[1], 0);
    _bag.AddDisCardOrSell(*cells[2], 100);
    _bag.AddDisCardOrSell(*cells[3], 75);
    // Takes the fourth good out again with the price it was added at. What remains is 75 + 0 + 100
    // = 175; the good priced 0 pays nothing but is still deleted.
    _bag.RemoveDisCardOrSell(*cells[3], 75);
    _bag.DisCardOrSellSettlement(StoreType::Equip);

    EXPECT_EQ(Gold(), 10 + 175);
    EXPECT_EQ(BagInterface::Items()->size(), 1u);
    EXPECT_EQ(Cells(StoreType::Equip), (std::vector<int>{uids[3], 0, 0, 0, 0, 0}))
        << "the page is built again";

    // Settling leaves the basket empty, so a second call must not pay the 175 again.
    _bag.DisCardOrSellSettlement(StoreType::Equip);
    EXPECT_EQ(Gold(), 185) << "the basket was emptied";
}

TEST_F(BagSystemTest, AnEmptyBasketSettlesToNothing) {
    Store({20});
    DataMgr::SetValue<std::int32_t>(PropertyId::Gold, 10);
    _bag.RefreshBag(StoreType::Equip);
    // Stored after the page was built, so it can appear in cell 1 only if the page is built again.
    // This makes an unwanted rebuild visible.
    Store({21});

    _bag.AddDisCardOrSell(*(*_bag.GetBagData(StoreType::Equip))[0], 75);
    _bag.ClearDisCardOrSell();
    _bag.DisCardOrSellSettlement(StoreType::Equip);
    EXPECT_EQ(Gold(), 10);
    // Both goods are still there: clearing the basket only forgets the choice and deletes nothing.
    EXPECT_EQ(BagInterface::Items()->size(), 2u);
    EXPECT_EQ(Cells(StoreType::Equip)[1], 0) << "the page was not built again";
}

}  // namespace
