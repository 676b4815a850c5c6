#include "platform/scene/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

// Never destroyed: a hook run while the process exits may still name a class.
std::unordered_map<std::type_index, ComponentTypes::Id>& Ids() {
    static auto* ids = new std::unordered_map<std::type_index, ComponentTypes::Id>();
    return *ids;
}

}  // namespace

ComponentTypes::Id ComponentTypes::IdOf(const std::type_info& type) {
    auto& ids = Ids();
    auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<Id>(ids.size()));
    if (added)
        Grow(ids.size());
    return it->second;
}

void ComponentTypes::Learn(Id own, Id wanted, bool isA) {
    Grow(static_cast<size_t>(own > wanted ? own : wanted) + 1);
    _table[static_cast<size_t>(own) * _stride + wanted] = isA ? 1 : 0;
}

void ComponentTypes::Grow(size_t count) {
    if (count <= _stride)
        return;
    // Doubling keeps the re-layouts to a handful over a whole run.
    size_t stride = _stride == 0 ? 64 : _stride;
    while (stride < count)
        stride *= 2;
    std::vector<int8_t> table(stride * stride, -1);
    for (size_t row = 0; row < _stride; ++row) {
        for (size_t col = 0; col < _stride; ++col) {
            table[row * stride + col] = _table[row * _stride + col];
        }
    }
    _table = std::move(table);
    _stride = stride;
}

}  // namespace platform
