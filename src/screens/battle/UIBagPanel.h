// The bag screen (Bag, Normal layer, no black background): the bag model's goods on three
// pages (0 skills, 1 equipment, 2 consumables) in a recycling grid, a detail view per good, and
// marking goods to discard them or, while the battle shop is open, to sell them.
//
// - Each opening shows the equipment page with the detail view hidden and sets the marking
//   words ("售卖" in the shop, else "弃置").
// - Pages wrap both ways; the counter reads "槽位：" + goods/unlocked cells of the page.
// - The unlock button adds six free cells to the page (the advert is not shown; it is logged).
// - While marking (Check_Bag_Sell, class-wide, kept between openings of a run) the page cannot
//   change and the panel cannot close; confirm settles the basket and stays in marking, cancel
//   leaves marking and empties the basket. Marks made before the bag model was last cleared (the
//   end of a run) are dropped at the next opening.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/BagData.h"
#include "run/StoreType.h"
#include "ui/UIBasePanel.h"
#include "ui/UILoopScrollComp.h"

class BagGoodsView;
class UIBagItem;
class UITextComp;

class UIBagPanel : public UIBasePanel<> {
public:
    static bool Check_Bag_Sell;

    void OnRefresh() override;

    void RefreshPage(std::int32_t index);
    void OnLeftBtn();
    void OnRightBtn();
    void OnUnlockBtn();
    void OnDiscardBtn();
    void OnSureBtn();
    void OnCancelBtn();
    void OnTipsBtn();
    void OnCloseTipsBtn();
    void OnCloseBtn();

    std::int32_t PageIndex() const { return _index; }
    BagGoodsView* GoodsView() const { return _goodsView; }
    // The grid's items bound so far (the cells in view).
    const std::vector<UIBagItem*>& Items() const { return _items; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    static std::int32_t Wrap(std::int32_t index);
    static const char* Title(std::int32_t index);
    void OnCheckBag(BagData* bagData);
    void ShowMarking(bool marking);
    StoreType Page() const { return static_cast<StoreType>(_index); }

    static std::int32_t s_markedClears;

    std::int32_t _index = 1;
    UITextComp* _title = nullptr;
    UITextComp* _cellNumber = nullptr;
    UITextComp* _leftText = nullptr;
    UITextComp* _rightText = nullptr;
    UITextComp* _discardText = nullptr;
    UITextComp* _sureText = nullptr;
    UITextComp* _cancelText = nullptr;
    UILoopScrollComp<UIBagItem, std::optional<BagData>>* _grid = nullptr;
    BagGoodsView* _goodsView = nullptr;
    platform::WeakRef<platform::GameObject> _buttonItem;
    platform::WeakRef<platform::GameObject> _sellItem;
    platform::WeakRef<platform::GameObject> _tipsItem;
    std::vector<std::optional<BagData>> _cells;
    std::vector<UIBagItem*> _items;
};
