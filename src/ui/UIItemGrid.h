// A fixed layout of list items under one node: UIItemGrid<TItem> holds the items,
// UIItemGrid<TItem, TData> adds the data operations for items that are UIItemBase<TData>.
//
// The items are the grid's child components, in list order; an item's position is its place in
// that list. A grid gets them one of two ways:
// - bound to its template: created by AddComp with the arguments [true], it binds one item to
//   each child node when it is bound (InitChildItems(0)), renaming the nodes "0", "1", ...; such a
//   grid has no ItemType, never grows and keeps its items when disabled. Every grid of the game
//   is made this way. A first argument that is not a bool raises platform::InvalidCastError.
// - grown from the item pool: OnRefresh(type, count, ...) takes items of template `type` from
//   UIItemPool as needed; a change of type, and Disable, put every item back to the pool.
//
// Showing a count n (both counted OnRefresh forms): with c child nodes of the grid's node
// (hidden ones included), nodes c-1 down to n are hidden (their items stay in the list); when
// n > c, n - c items are taken from the pool and appended; then items 0 to n-1 are shown and
// refreshed in order. A grid without an ItemType that is asked to grow logs that once and shows
// what it has; an item the pool cannot make is not appended.
//
// Main thread only.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/InvalidCastError.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/GameObject.h"
#include "ui/ItemDataNull.h"
#include "ui/UIBaseComp.h"
#include "ui/UIItemBase.h"
#include "ui/UIItemPool.h"

template <typename TItem, typename TData = void>
class UIItemGrid;

template <typename TItem>
class UIItemGrid<TItem, void> : public UIBaseComp {
    static_assert(std::is_base_of_v<UIBaseComp, TItem>, "items are UIBaseComp");

public:
    using Refresh = std::function<void(TItem*, int)>;

    int Count() const { return static_cast<int>(CompCount()); }
    // The template path of the pooled items; empty while the grid holds none.
    const std::string& ItemType() const { return _itemType; }

    // Binds an item to each of the first count child nodes (0: all of them), naming each node
    // by its position.
    void InitChildItems(int count) {
        platform::GameObject* go = gameObject.Get();
        if (go == nullptr) return;
        const int children = go->ChildCount();
        if (count <= 0 || count > children) count = children;
        for (int i = 0; i < count; ++i) {
            platform::GameObject* child = go->GetChild(i);
            child->SetName(std::to_string(i));
            AddComp<TItem>(child);
        }
    }

    // action(item, position) for every item in list order; nothing for a null action.
    void ForComps(const Refresh& action) {
        if (!action) return;
        for (int i = 0; i < Count(); ++i) {
            if (TItem* item = GetItem(i)) action(item, i);
        }
    }

    void OnRefresh(const Refresh& onRefresh) { ForComps(onRefresh); }

    void OnRefresh(int count, const Refresh& onRefresh) { ShowCount(count, onRefresh); }

    void OnRefresh(const std::string& type, int count, const Refresh& onRefresh) {
        if (!_itemType.empty() && _itemType != type) PutBackItems();
        _itemType = type;
        ShowCount(count, onRefresh);
    }

    // Null past the end (or before the start).
    TItem* GetItem(int index) const {
        if (index < 0) return nullptr;
        return GetCompByIndex<TItem>(index);
    }

    std::vector<TItem*> ToArray() const {
        std::vector<TItem*> items;
        for (int i = 0; i < Count(); ++i) items.push_back(GetItem(i));
        return items;
    }

    // Swaps two entries of the item list; the nodes keep their order on screen. A position
    // outside the list raises std::out_of_range.
    void Exchange(int index1, int index2) {
        SwapComps(static_cast<size_t>(index1), static_cast<size_t>(index2));
    }

    void OnReusing(const PoolArgs& args) override {
        UIBaseComp::OnReusing(args);
        if (args.empty()) return;
        const bool* isInitChild = std::any_cast<bool>(&args[0]);
        if (isInitChild == nullptr) {
            throw platform::InvalidCastError("the first argument of a grid is a bool, not " +
                                             platform::TypeName(args[0].type()));
        }
        _isInitChild = *isInitChild;
    }

    void OnRetrieve() override {
        UIBaseComp::OnRetrieve();
        _isInitChild = false;
    }

    void Disable() override {
        PutBackItems();
        UIBaseComp::Disable();
    }

protected:
    void InitProperties() override {
        UIBaseComp::InitProperties();
        if (_isInitChild) InitChildItems(0);
    }

private:
    void ShowCount(int count, const Refresh& onRefresh) {
        platform::GameObject* go = gameObject.Get();
        if (go == nullptr) return;
        const int children = go->ChildCount();
        for (int i = children - 1; i >= count; --i) go->GetChild(i)->SetActive(false);
        if (count > children) Grow(count - children);
        for (int i = 0; i < count; ++i) {
            TItem* item = GetItem(i);
            if (item == nullptr) continue;
            item->SetActive(true);
            if (onRefresh) onRefresh(item, i);
        }
    }

    void Grow(int missing) {
        if (_itemType.empty()) {
            if (!_loggedNoType) {
                _loggedNoType = true;
                platform::Log::Warning(platform::TypeName(typeid(*this)) +
                                       ": asked for more items than its node holds, and it has "
                                       "no item type to take more from");
            }
            return;
        }
        platform::Transform* parent = &gameObject.Get()->GetTransform();
        for (int i = 0; i < missing; ++i) {
            std::shared_ptr<TItem> item = UIItemPool::Get<TItem>(_itemType, parent);
            if (!item) return;
            BaseContainer::AddComp(std::shared_ptr<BaseComp>(item));
        }
    }

    void PutBackItems() {
        if (_itemType.empty()) return;
        for (size_t i = 0; i < CompCount(); ++i) {
            UIItemPool::Put(_itemType, std::dynamic_pointer_cast<UIBaseComp>(SharedComp(i)));
        }
        ClearComps();
        _itemType.clear();
    }

    bool _isInitChild = false;
    bool _loggedNoType = false;
    std::string _itemType;
};

template <typename TItem, typename TData>
class UIItemGrid : public UIItemGrid<TItem, void> {
    static_assert(std::is_base_of_v<UIItemBase<TData>, TItem>, "items show TData");
    using Base = UIItemGrid<TItem, void>;

public:
    // Switches to items of template `type`, one per entry, each given its position and entry.
    void SetDataList(const std::string& type, const std::vector<TData>& dataList) {
        Base::OnRefresh(type, static_cast<int>(dataList.size()), [&dataList](TItem* item, int i) {
            item->index = i;
            item->data = dataList[static_cast<size_t>(i)];
            item->UpdateData();
        });
    }

    // Over the items the grid has: item i shows entry i, or is hidden past the list's end or
    // for a null entry.
    void SetDataList(const std::vector<TData>& dataList) {
        for (int i = 0; i < Base::Count(); ++i) {
            TItem* item = Base::GetItem(i);
            if (item == nullptr) continue;
            if (static_cast<size_t>(i) < dataList.size()) {
                UpdateItem(item, i, dataList[static_cast<size_t>(i)]);
            } else {
                item->SetActive(false);
            }
        }
    }

    // The item at index shows data; its index and visibility stay. Nothing past the end.
    void UpdateItem(int index, const TData& data) {
        TItem* item = Base::GetItem(index);
        if (item == nullptr) return;
        item->data = data;
        item->UpdateData();
    }

private:
    void UpdateItem(TItem* item, int i, const TData& d) {
        const bool shown = !IsNullItemData(d);
        item->SetActive(shown);
        if (!shown) return;
        item->index = i;
        item->data = d;
        item->UpdateData();
    }
};
