// The relic chooser on "SelectEquipView": the ancestor's equipment from the hero inventory's
// hidden "Relic" collection, three at a time in the list "svItems", the picked one compared with
// what the hero wears ("UIEquipCompared"), and "btnSure" to take it.
//
// - Refresh reads the collection in order (reversed on page 1 when it holds more than three),
//   shows the first three and picks the first; with nothing there it reports none at once.
// - "btnFresh" with more than three items asks for the refresh advert (placement 1); with three
//   or fewer it only shows a tip. The page turns only on the first advert result of the view's
//   own pending request: a result without one, or a repeat, changes nothing.
// - SelectIndex, the page and the pending request live as long as the view; a refresh picks
//   position 0 again. Disabling the view drops the pending request.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/inventory/ItemInfo.h"
#include "ui/UIBaseView.h"
#include "ui/UILoopScrollComp.h"

class EquipIcon;
class UIEquipCompared;

class UIRelicsEquipView : public UIBaseView {
public:
    static constexpr const char* kRelicPurpose = "Relic";
    static constexpr int32_t kPageSize = 3;
    static constexpr int32_t kRefreshPlacement = 1;
    static constexpr float kTipSeconds = 2.0f;

    // The list position of the selected item; -1 before any pick.
    static int32_t SelectIndex;

    std::function<void(std::optional<platform::ItemInfo>)> onSelected;

    void OnRefresh();
    void OnClickItem(const platform::ItemInfo& item, int32_t index);
    void OnClickSure();
    void OnClickFresh();

    int32_t Page() const { return _page; }
    const std::vector<platform::ItemInfo>& ShownItems() const { return _shownItems; }
    const std::optional<platform::ItemInfo>& SelectedItem() const { return _selectedItem; }
    bool IsAdPending() const { return _adPending; }

protected:
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    std::vector<platform::ItemInfo> ReadRelicItems() const;
    void OnRewardAdFinish(const std::string& message);
    void OnRewardAdFailed(const std::string& message);

    UIEquipCompared* _compared = nullptr;
    UILoopScrollComp<EquipIcon, platform::ItemInfo>* _list = nullptr;
    std::vector<platform::ItemInfo> _shownItems;
    std::optional<platform::ItemInfo> _selectedItem;
    int32_t _page = 0;
    int32_t _itemCount = 0;
    bool _adPending = false;
};
