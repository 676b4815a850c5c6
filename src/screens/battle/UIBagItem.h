// One cell of the bag grid: an empty cell shows nothing; a filled one shows its good's icon,
// frame and (for a skill) level. While the bag is marking, a tap toggles the cell's mark and
// puts it into or takes it out of the bag system's basket with its price; otherwise a tap
// broadcasts OnCheckBag with the cell.
//
// The price (GetPrice): a consumable sells for (0.85 + Rank x 0.15) x 150 x its store price x 0.5,
// truncated; any other good for half the battle system's ShopPrice of its rarity (0, with one
// warning per rarity, when the table has none). It is only paid in the battle shop: elsewhere a
// mark discards for nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "run/BagData.h"
#include "ui/UIItemBase.h"

class UIImageComp;
class UIRawImageComp;
class UITextComp;

class UIBagItem : public UIItemBase<std::optional<BagData>> {
public:
    void UpdateData() override;
    // The cell's tap (also what the grid's click reports lead to).
    void OnClick();
    void DisCardOrSell();

    static std::int32_t GetPrice(const BagData& bagData);

    bool IsMarked() const;
    std::int32_t RecordedPrice() const { return _price; }

protected:
    void InitProperties() override;

private:
    UIRawImageComp* _skillIcon = nullptr;
    UITextComp* _level = nullptr;
    UIImageComp* _goodsIcon = nullptr;
    UIImageComp* _box = nullptr;
    platform::WeakRef<platform::GameObject> _content;
    platform::WeakRef<platform::GameObject> _sellItem;
    platform::WeakRef<platform::GameObject> _disCard;
    UITextComp* _priceText = nullptr;
    bool _isDrug = false;
    std::int32_t _rarity = 0;
    std::int32_t _price = 0;
};
