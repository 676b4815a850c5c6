/*
 * Keeps an ordered list of child components whose objects come from and return to the object pool.
 * The list is created with the first child and stays, possibly empty, after that.
 */
#include "core/BaseContainer.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/InvalidCastError.h"
#include "platform/base/TypeName.h"

std::shared_ptr<BaseComp> BaseContainer::AddComp(std::type_index type, const PoolArgs& args) {
    std::shared_ptr<ObjectPoolItem> item = ObjectPool::Get(type, args);
    // The pool hands out its general item type, so the cast is checked before the list is touched.
    std::shared_ptr<BaseComp> comp = std::dynamic_pointer_cast<BaseComp>(item);
    if (!comp) {
        throw platform::InvalidCastError("type " + platform::TypeName(type) + " is not a BaseComp");
    }
    AddComp(comp);
    return comp;
}

void BaseContainer::AddComp(std::shared_ptr<BaseComp> comp) {
    if (!_comps) _comps.emplace();
    _comps->push_back(std::move(comp));
}

void BaseContainer::RemoveComp(const BaseComp* comp) {
    if (!_comps || comp == nullptr) return;
    for (size_t i = 0; i < _comps->size(); ++i) {
        if ((*_comps)[i].get() == comp) {
            // The child is moved out and erased before the pool gets it, so the list no longer
            // holds it during that call, and the local pointer keeps it alive.
            std::shared_ptr<BaseComp> removed = std::move((*_comps)[i]);
            _comps->erase(_comps->begin() + static_cast<std::ptrdiff_t>(i));
            ObjectPool::Retrieve<BaseComp>(removed);
            return;
        }
    }
}

void BaseContainer::ClearComps() {
    if (!_comps) return;
    for (size_t i = 0; i < _comps->size(); ++i) {
        // Copying the pointer keeps the child alive even if the list changes during the call.
        // Children stay listed until the final clear.
        std::shared_ptr<BaseComp> c = (*_comps)[i];
        ObjectPool::Retrieve<BaseComp>(c);
    }
    _comps->clear();
}

std::shared_ptr<BaseComp> BaseContainer::SharedComp(size_t index) const {
    if (!_comps || index >= _comps->size()) return nullptr;
    return (*_comps)[index];
}

void BaseContainer::SwapComps(size_t index1, size_t index2) {
    // A missing list counts as size 0, so any index throws. With two children, swapping 0 and 2
    // throws, while 0 and 1 is valid.
    const size_t size = _comps ? _comps->size() : 0;
    if (index1 >= size || index2 >= size) {
        throw std::out_of_range("swap of children " + std::to_string(index1) + " and " +
                                std::to_string(index2) + " in a list of " + std::to_string(size));
    }
    std::swap((*_comps)[index1], (*_comps)[index2]);
}
