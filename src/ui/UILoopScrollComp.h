// Items over the cells of the recycling scroll view (platform::LoopScrollRect) on the
// component's node: the control makes only the cell nodes in view and hands them out again as
// the player scrolls; this component binds one item to each cell node the first time it is
// filled (then runs onCreate, enables it and, when onClickCallback is set, adds its tap) and
// keeps it for its own life, so items are redrawn, never recreated, as cells are reused.
// Filling a cell gives its item the data index the control maps the cell to (counted from the
// end in a reversed list), that entry of the data source, and runs UpdateData.
//
// The data source is the array or list given last (giving one drops the other). An array is
// copied; a list is the caller's, read whenever a cell is filled, so it must outlive its use
// here (hand over null, or another source, before it goes).
//
// onCreate and onClickCallback must be set before the first cells are filled: items made earlier
// do not get them. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/LoopScrollRect.h"
#include "ui/UIEngineComp.h"
#include "ui/UIItemBase.h"

template <typename TItem, typename TData>
class UILoopScrollComp : public UIEngineComp<platform::LoopScrollRect> {
    static_assert(std::is_base_of_v<UIItemBase<TData>, TItem>, "items show TData");

public:
    std::function<void(const TData&, int)> onClickCallback;
    std::function<void(TItem*)> onCreate;

    ~UILoopScrollComp() override {
        // The control may outlive its wrapper; it must not call back into it.
        platform::LoopScrollRect* control = _engineComp.Get();
        if (control != nullptr && control->GetFillCallback() == FillDelegate()) {
            control->SetFillCallback(nullptr);
        }
    }

    // The array becomes the source and the control shows that many cells from the start.
    void SetDataList(const std::vector<TData>& dataArray) {
        _dataArray = dataArray;
        _dataList = nullptr;
        if (auto* c = Require("SetDataList")) c->RefillCells(static_cast<int>(_dataArray.size()));
    }

    // The list becomes the source and the control shows that many cells from the start; null
    // shows none and keeps the source.
    void SetDataList(const std::vector<TData>* dataList) {
        if (dataList == nullptr) {
            if (auto* c = Require("SetDataList")) c->RefillCells(0);
            return;
        }
        UseList(dataList);
        if (auto* c = Require("SetDataList")) c->RefillCells(static_cast<int>(dataList->size()));
    }

    // The list becomes the source and the control's count follows it, keeping the scroll
    // position; null does nothing.
    void UpdateList(const std::vector<TData>* dataList) {
        if (dataList == nullptr) return;
        UseList(dataList);
        if (auto* c = Require("UpdateList")) c->UpdateCount(static_cast<int>(dataList->size()));
    }

    void UpdateList() {
        if (auto* c = Require("UpdateList")) c->RefreshCells();
    }
    void UpdateCell(int index) {
        if (auto* c = Require("UpdateCell")) c->RefreshCell(index);
    }
    void SetToPageIndex(int index) {
        if (auto* c = Require("SetToPageIndex")) c->ScrollToCell(index);
    }
    void UpdateSize() {
        if (auto* c = Require("UpdateSize")) c->UpdateContentSize();
    }
    // Shows no cells; the source is kept.
    void Clear() {
        if (auto* c = Require("Clear")) c->RefillCells(0);
    }
    void SetDownArrow(std::function<void(bool)> action) {
        if (auto* c = Require("SetDownArrow")) c->SetDownArrow(std::move(action));
    }
    void SetUpArrow(std::function<void(bool)> action) {
        if (auto* c = Require("SetUpArrow")) c->SetUpArrow(std::move(action));
    }

    // The entry at index of the source; outside it, a warning and an empty entry.
    TData GetData(int index) const {
        const std::vector<TData>& source = _dataList != nullptr ? *_dataList : _dataArray;
        if (index < 0 || static_cast<size_t>(index) >= source.size()) {
            platform::Log::Warning("UILoopScrollComp.GetData: no entry " + std::to_string(index) +
                                   " of " + std::to_string(source.size()));
            return TData{};
        }
        return source[static_cast<size_t>(index)];
    }

protected:
    void InitProperties() override {
        UIEngineComp<platform::LoopScrollRect>::InitProperties();
        if (platform::LoopScrollRect* control = _engineComp.Get()) {
            control->SetFillCallback(FillDelegate());
        }
    }

private:
    struct Bound {
        platform::WeakRef<platform::GameObject> node;
        TItem* item;
    };

    platform::LoopScrollRect::FillCallback FillDelegate() {
        return platform::LoopScrollRect::FillCallback::Bind<&UILoopScrollComp::OnFillCell>(this);
    }

    void UseList(const std::vector<TData>* dataList) {
        _dataList = dataList;
        _dataArray.clear();
    }

    void OnFillCell(platform::GameObject* cell, int cellIndex) {
        if (cell == nullptr) return;
        TItem* item = nullptr;
        auto found = _itemsMap.find(cell);
        // A node destroyed behind the control's back may leave its address to a new one.
        if (found != _itemsMap.end() && found->second.node.Get() == cell) item = found->second.item;
        if (item == nullptr) {
            item = AddComp<TItem>(cell);
            if (item == nullptr) return;
            if (onCreate) onCreate(item);
            item->Enable();
            if (onClickCallback) item->AddClickEvent(onClickCallback);
            _itemsMap[cell] = Bound{cell, item};
        }
        const platform::LoopScrollRect* control = _engineComp.Get();
        const int dataIndex = control != nullptr ? control->GetDataIndex(cellIndex) : cellIndex;
        item->index = dataIndex;
        item->data = GetData(dataIndex);
        item->UpdateData();
    }

    std::vector<TData> _dataArray;
    const std::vector<TData>* _dataList = nullptr;
    std::unordered_map<const platform::GameObject*, Bound> _itemsMap;
};
