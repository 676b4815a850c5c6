/*
 * Shows the bag system's goods one page at a time and switches the whole screen between browsing
 * and marking. Every page change and nearly every change to the goods ends in RefreshPage, which
 * asks the bag system to rebuild the page, copies its cells and feeds them to the grid. The
 * marking flag is static and is read by UIBagItem to decide what a tap means; the marked goods
 * themselves sit in the bag system's basket. Browsing taps come back through the OnCheckBag event
 * and open the detail view.
 */
#include "screens/battle/UIBagPanel.h"

#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/LanguageExtension.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "run/BagSystem.h"
#include "screens/battle/BagGoodsView.h"
#include "screens/battle/UIBagItem.h"
#include "screens/battle/UISelectEventPanel.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

bool UIBagPanel::Check_Bag_Sell = false;
// The bag system's Clears() value when marking was last started; OnRefresh compares it with the
// current one to tell whether the marks are still about the same bag.
std::int32_t UIBagPanel::s_markedClears = 0;

namespace {

using CheckBagListener = platform::Delegate<BagData*>;
constexpr std::int32_t kPageCount = 3;
constexpr std::int32_t kUnlockCells = 6;

}  // namespace

// Corrects a single step past either end and does not compute a modulo: 3 becomes 0 and -1 becomes
// 2, which is all the left and right buttons ask for.
std::int32_t UIBagPanel::Wrap(std::int32_t index) {
    if (index >= kPageCount)
        return 0;
    if (index < 0)
        return kPageCount - 1;
    return index;
}

const char* UIBagPanel::Title(std::int32_t index) {
    static const char* const titles[kPageCount] = {"技能", "装备", "道具"};
    return titles[Wrap(index)];
}

void UIBagPanel::InitProperties() {
    _title = AddTextComp("BottomPlate/Title/Text");
    _cellNumber = AddTextComp("BottomPlate/CellNumber/Text");
    _grid = AddLoopScrollComp<UIBagItem, std::optional<BagData>>("BottomPlate/ScrollView");
    // Collects each item as the grid creates it; the hook has to be in place before RefreshPage
    // first hands over data, or the early items would be missing from Items().
    if (_grid != nullptr)
        _grid->onCreate = [this](UIBagItem* item) { _items.push_back(item); };
    _goodsView = AddComp<BagGoodsView>("BagGoodsView");
    _buttonItem = FindGameObject("BottomPlate/ButtonItem");
    _sellItem = FindGameObject("BottomPlate/SellItem");
    _tipsItem = FindGameObject("TipsItem");
    AddButtonComp("BottomPlate/ButtonItem/LeftBtn", [this] { OnLeftBtn(); });
    _leftText = AddTextComp("BottomPlate/ButtonItem/LeftBtn/Text");
    AddButtonComp("BottomPlate/ButtonItem/RightBtn", [this] { OnRightBtn(); });
    _rightText = AddTextComp("BottomPlate/ButtonItem/RightBtn/Text");
    AddButtonComp("BottomPlate/ButtonItem/DiscardBtn", [this] { OnDiscardBtn(); });
    _discardText = AddTextComp("BottomPlate/ButtonItem/DiscardBtn/Text");
    AddButtonComp("BottomPlate/ButtonItem/TipsBtn", [this] { OnTipsBtn(); });
    AddButtonComp("BottomPlate/ButtonItem/CloseBtn", [this] { OnCloseBtn(); });
    AddButtonComp("BottomPlate/SellItem/SureBtn", [this] { OnSureBtn(); });
    _sureText = AddTextComp("BottomPlate/SellItem/SureBtn/Text");
    AddButtonComp("BottomPlate/SellItem/CancelBtn", [this] { OnCancelBtn(); });
    _cancelText = AddTextComp("BottomPlate/SellItem/CancelBtn/Text");
    AddButtonComp("BottomPlate/UnlockBtn", [this] { OnUnlockBtn(); });
    AddButtonComp("TipsItem/CloseTipsBtn", [this] { OnCloseTipsBtn(); });
}

void UIBagPanel::RegisterEvents() {
    EventDispatcher::Register<EventsType::OnCheckBag>(
        CheckBagListener::Bind<&UIBagPanel::OnCheckBag>(this));
}

void UIBagPanel::UnregisterEvents() {
    // The delegate is built anew, so it must name the same method and object as in RegisterEvents
    // to match that registration.
    EventDispatcher::Unregister<EventsType::OnCheckBag>(
        CheckBagListener::Bind<&UIBagPanel::OnCheckBag>(this));
}

void UIBagPanel::OnRefresh() {
    BagSystem* bag = Global::GetSystem<BagSystem>();
    // Marks from a run that has ended point at goods that are gone.
    if (Check_Bag_Sell && bag != nullptr && bag->Clears() != s_markedClears) {
        // The flag has to drop before ShowMarking and RefreshPage below, so the panel opens in
        // browsing mode; the basket is emptied with it.
        Check_Bag_Sell = false;
        bag->ClearDisCardOrSell();
    }
    if (_goodsView != nullptr)
        _goodsView->SetActive(false);
    if (platform::GameObject* tips = _tipsItem.Get())
        tips->SetActive(false);
    const std::string word = UISelectEventPanel::Store_State ? "售卖" : "弃置";
    if (_discardText != nullptr)
        _discardText->SetText(LanguageExtension::ToLanguage(word));
    if (_sureText != nullptr)
        _sureText->SetText(LanguageExtension::ToLanguage("确认" + word));
    if (_cancelText != nullptr)
        _cancelText->SetText(LanguageExtension::ToLanguage("取消" + word));
    ShowMarking(Check_Bag_Sell);
    RefreshPage(1);
}

void UIBagPanel::RefreshPage(std::int32_t index) {
    _index = Wrap(index);
    if (_title != nullptr)
        _title->SetText(Title(_index));
    // Neighbour titles rely on the wrap: on page 0 the left label asks for -1 and gets the title
    // of page 2, the right one that of page 1.
    if (_leftText != nullptr)
        _leftText->SetText(Title(_index - 1));
    if (_rightText != nullptr)
        _rightText->SetText(Title(_index + 1));
    BagSystem* bag = Global::GetSystem<BagSystem>();
    _cells.clear();
    std::int32_t goods = 0;
    if (bag != nullptr) {
        // RefreshBag comes before the read so the copied cells reflect the latest goods. Without a
        // bag system or page data the grid is given an empty list, which also clears what it
        // showed before.
        bag->RefreshBag(Page());
        if (const BagSystem::Page* page = bag->GetBagData(Page()))
            _cells = *page;
        goods = bag->DicBagCell[Page()];
    }
    if (_grid != nullptr)
        _grid->SetDataList(_cells);
    if (_cellNumber != nullptr) {
        // The number of goods comes from DicBagCell and the total from the cell list, empty cells
        // included: 3 goods in 12 cells give "3/12", which then fills the slot text.
        const std::string counter = LanguageExtension::ToLanguage(
            "{0}/{1}", goods, static_cast<std::int32_t>(_cells.size()));
        _cellNumber->SetText(LanguageExtension::ToLanguage("槽位：{0}", counter));
    }
}

void UIBagPanel::OnLeftBtn() {
    // Pages stay put while marking because OnSureBtn settles whichever page is current; moving on
    // would settle a different page from the one the marks were made on.
    if (!Check_Bag_Sell)
        RefreshPage(_index - 1);
}

void UIBagPanel::OnRightBtn() {
    if (!Check_Bag_Sell)
        RefreshPage(_index + 1);
}

void UIBagPanel::OnUnlockBtn() {
    if (BagSystem* bag = Global::GetSystem<BagSystem>())
        bag->AddCell(Page(), kUnlockCells);
    RefreshPage(_index);
    platform::Log::Warning("看广告增加槽位");
}

void UIBagPanel::OnDiscardBtn() {
    Check_Bag_Sell = true;
    // Stamps the current clear count so that marking survives closing and reopening the panel as
    // long as the bag isn't cleared in between.
    if (const BagSystem* bag = Global::GetSystem<BagSystem>())
        s_markedClears = bag->Clears();
    ShowMarking(true);
}

void UIBagPanel::OnSureBtn() {
    // Settles first and refreshes after, so the grid shows what is left. The flag is untouched,
    // and further goods can be marked straight away.
    if (BagSystem* bag = Global::GetSystem<BagSystem>())
        bag->DisCardOrSellSettlement(Page());
    RefreshPage(_index);
}

void UIBagPanel::OnCancelBtn() {
    Check_Bag_Sell = false;
    ShowMarking(false);
    // Feeding the grid again lets UIBagItem::UpdateData hide the marks on the cells; the basket
    // behind them is emptied separately just below.
    RefreshPage(_index);
    if (BagSystem* bag = Global::GetSystem<BagSystem>())
        bag->ClearDisCardOrSell();
}

void UIBagPanel::OnTipsBtn() {
    if (platform::GameObject* tips = _tipsItem.Get())
        tips->SetActive(true);
}

void UIBagPanel::OnCloseTipsBtn() {
    if (platform::GameObject* tips = _tipsItem.Get())
        tips->SetActive(false);
}

void UIBagPanel::OnCloseBtn() {
    if (!Check_Bag_Sell)
        Close();
}

void UIBagPanel::ShowMarking(bool marking) {
    // The two button rows replace each other. Paging and closing sit in the normal row, so they
    // vanish while marking, and their handlers test the flag as well.
    if (platform::GameObject* normal = _buttonItem.Get())
        normal->SetActive(!marking);
    if (platform::GameObject* sell = _sellItem.Get())
        sell->SetActive(marking);
}

void UIBagPanel::OnCheckBag(BagData* bagData) {
    if (bagData == nullptr || _goodsView == nullptr)
        return;
    // The callback reads _index when it runs, so it redraws the page shown at that moment.
    _goodsView->Setting(*bagData, [this] { RefreshPage(_index); });
}
