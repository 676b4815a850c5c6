// A BaseComp with an ordered list of child components. Children come from the ObjectPool when
// added by type and go back to it (under BaseComp) when removed or cleared. The container holds
// its children while they are in its list.
//
// Walks (ForComps, ClearComps, RemoveComp<T>) go by index and re-read the length at every step,
// so a callback may add children (they are visited) or remove them.
#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "core/BaseComp.h"
#include "core/ObjectPool.h"

class BaseContainer : public BaseComp {
public:
    // A child taken from the pool; a type that is not a BaseComp raises
    // platform::InvalidCastError and nothing is added.
    std::shared_ptr<BaseComp> AddComp(std::type_index type, const PoolArgs& args = {});

    template <typename T>
    std::shared_ptr<T> AddComp(const PoolArgs& args = {}) {
        static_assert(std::is_base_of_v<BaseComp, T>, "children are BaseComp");
        std::shared_ptr<T> comp = ObjectPool::Get<T>(args);
        AddComp(std::shared_ptr<BaseComp>(comp));
        return comp;
    }

    // Removes the first occurrence and hands it back under BaseComp. Absent: nothing.
    void RemoveComp(const BaseComp* comp);

    // Removes the first child whose own class is exactly T (not a subclass).
    template <typename T>
    void RemoveComp() {
        if (!_comps) return;
        for (size_t i = 0; i < _comps->size(); ++i) {
            BaseComp* c = (*_comps)[i].get();
            if (c != nullptr && typeid(*c) == typeid(T)) {
                RemoveComp(c);
                return;
            }
        }
    }

    // The child at index when it is a T (or a subclass); null past the end, without children,
    // or for a child of another type. index must not be negative.
    template <typename T>
    T* GetCompByIndex(int index) const {
        if (!_comps || index < 0 || static_cast<size_t>(index) >= _comps->size()) return nullptr;
        return dynamic_cast<T*>((*_comps)[static_cast<size_t>(index)].get());
    }

    size_t CompCount() const { return _comps ? _comps->size() : 0; }

protected:
    void AddComp(std::shared_ptr<BaseComp> comp);

    template <typename T, typename F>
    void ForComps(F&& callback) {
        if (!_comps) return;
        for (size_t i = 0; i < _comps->size(); ++i) {
            // Hold the child: the callback may remove it from the list.
            std::shared_ptr<BaseComp> c = (*_comps)[i];
            if (auto* t = dynamic_cast<T*>(c.get())) callback(t);
        }
    }

    // Hands every child back under BaseComp, in list order, then empties the list (kept).
    void ClearComps();

    // The child at index as the list holds it (for a holder that must keep it past ClearComps);
    // null past the end.
    std::shared_ptr<BaseComp> SharedComp(size_t index) const;
    // Swaps two entries of the list; an index outside it raises std::out_of_range.
    void SwapComps(size_t index1, size_t index2);

private:
    std::optional<std::vector<std::shared_ptr<BaseComp>>> _comps;
};
