/*
 * Offers a short page of relic items and keeps one of them selected. OnRefresh reads the
 * collection through ReadRelicItems, cuts it to a page, fills the list and selects the first entry
 * by way of OnClickItem, the same path a tap takes. OnClickFresh only raises _adPending and asks
 * for an advert; the page turns later, when the result event reaches OnRewardAdFinish, which runs
 * OnRefresh again. The owner hears of a choice through onSelected, so it should be set before the
 * first refresh, which may already report none.
 */
#include "screens/battle/UIRelicsEquipView.h"

#include <algorithm>

#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IADSystem.h"
#include "core/IAnalysisSystem.h"
#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemCollection.h"
#include "screens/battle/EquipIcon.h"
#include "screens/battle/UIEquipCompared.h"
#include "ui/UISystem.h"

int32_t UIRelicsEquipView::SelectIndex = -1;

namespace {

void Tip(const std::string& text) {
    if (Global::UI != nullptr) Global::UI->ShowTips(text, UIRelicsEquipView::kTipSeconds);
}

void Send(const std::string& key) {
    if (Global::analysisSys != nullptr) Global::analysisSys->SendEvent(key);
}

}  // namespace

void UIRelicsEquipView::InitProperties() {
    _compared = AddComp<UIEquipCompared>("UIEquipCompared");
    _list = AddLoopScrollComp<EquipIcon, platform::ItemInfo>("svItems");
    if (_list != nullptr) {
        _list->onClickCallback = [this](const platform::ItemInfo& item, int index) {
            OnClickItem(item, index);
        };
    }
    AddButtonComp("btnFresh", [this] { OnClickFresh(); });
    AddButtonComp("btnSure", [this] { OnClickSure(); });
}

void UIRelicsEquipView::RegisterEvents() {
    EventDispatcher::Register<EventsType::OnRewardADFinish_Equip>(
        platform::Delegate<const std::string&>::Bind<&UIRelicsEquipView::OnRewardAdFinish>(this));
    EventDispatcher::Register<EventsType::OnRewardADFailed>(
        platform::Delegate<const std::string&>::Bind<&UIRelicsEquipView::OnRewardAdFailed>(this));
}

// Has to mirror RegisterEvents event for event, since the delegates are bound to this view and
// would otherwise outlast it.
void UIRelicsEquipView::UnregisterEvents() {
    EventDispatcher::Unregister<EventsType::OnRewardADFinish_Equip>(
        platform::Delegate<const std::string&>::Bind<&UIRelicsEquipView::OnRewardAdFinish>(this));
    EventDispatcher::Unregister<EventsType::OnRewardADFailed>(
        platform::Delegate<const std::string&>::Bind<&UIRelicsEquipView::OnRewardAdFailed>(this));
    // A result that arrives while the chooser is gone belongs to no request of its own.
    _adPending = false;
}

// A missing inventory or collection reads as an empty list, so OnRefresh has a single path for
// having nothing to show.
std::vector<platform::ItemInfo> UIRelicsEquipView::ReadRelicItems() const {
    std::vector<platform::ItemInfo> items;
    platform::Inventory* inventory = platform::InventoryRegistry::First();
    if (inventory == nullptr) return items;
    platform::ItemCollection* relics = inventory->GetCollection(kRelicPurpose);
    if (relics == nullptr) return items;
    for (const platform::ItemInfo& info : relics->Items()) {
        // Slots without an item are skipped, so the page size and the item count go by real items
        // only.
        if (info.item) items.push_back(info);
    }
    // With five items A to E, page 0 shows A, B, C and page 1 shows E, D, C, so pages can overlap.
    // Three or fewer keep their order.
    if (_page == 1 && items.size() > static_cast<size_t>(kPageSize))
        std::reverse(items.begin(), items.end());
    return items;
}

void UIRelicsEquipView::OnRefresh() {
    std::vector<platform::ItemInfo> items = ReadRelicItems();
    if (items.empty()) {
        _shownItems.clear();
        _selectedItem.reset();
        if (onSelected) onSelected(std::nullopt);
        return;
    }
    // The full count is taken before the cut to one page, because OnClickFresh needs it to tell
    // whether there is more to show.
    _itemCount = static_cast<int32_t>(items.size());
    if (items.size() > static_cast<size_t>(kPageSize)) items.resize(kPageSize);
    _shownItems = std::move(items);
    if (_list != nullptr) _list->SetDataList(_shownItems);
    // Going through the click handler keeps the comparison, SelectIndex and the list in step; it
    // also plays the click sound on each refresh that finds items.
    OnClickItem(_shownItems.front(), 0);
}

void UIRelicsEquipView::OnClickItem(const platform::ItemInfo& item, int32_t index) {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    _selectedItem = item;
    if (_compared != nullptr) _compared->SelectedEquipForRelic(item);
    // Set before UpdateList, so that a redraw which reads the index finds the new pick.
    SelectIndex = index;
    if (_list != nullptr) _list->UpdateList();
}

void UIRelicsEquipView::OnClickSure() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    // Hands over none when the last refresh found no items.
    if (onSelected) onSelected(_selectedItem);
}

void UIRelicsEquipView::OnClickFresh() {
    if (_itemCount <= kPageSize) {
        Tip("只有这几件，没有更多了！！");
        return;
    }
    // Raised before ShowAD, so a result that arrives during that call is still accepted.
    _adPending = true;
    if (Global::ADSys != nullptr) {
        Global::ADSys->ShowAD(kRefreshPlacement);
    } else {
        platform::Log::Warning("UIRelicsEquipView: no advert service");
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    Send("play_fresh_equip_ad");
}

void UIRelicsEquipView::OnRewardAdFinish(const std::string& message) {
    (void)message;
    if (!_adPending) return;
    _adPending = false;
    // Flips between the two pages: 0 becomes 1, and 1 becomes 0.
    _page = (_page + 1) % 2;
    OnRefresh();
    Tip("刷新成功！");
    Send("play_fresh_equip_ad_succeed");
}

// The page, the shown items and the selection stay as they are, and with the flag cleared the
// player can ask again.
void UIRelicsEquipView::OnRewardAdFailed(const std::string& message) {
    (void)message;
    if (!_adPending) return;
    _adPending = false;
    Tip("失败了，请等等！");
    AudioHelper::PlaySoundEffectAudio("ClickError");
    Send("play_fresh_equip_ad_failed");
}
