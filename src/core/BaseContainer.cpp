#include "core/BaseContainer.h"

#include "platform/InvalidCastError.h"
#include "platform/TypeName.h"

std::shared_ptr<BaseComp> BaseContainer::AddComp(std::type_index type, const PoolArgs& args) {
    std::shared_ptr<ObjectPoolItem> item = ObjectPool::Get(type, args);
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
        std::shared_ptr<BaseComp> c = (*_comps)[i];
        ObjectPool::Retrieve<BaseComp>(c);
    }
    _comps->clear();
}
