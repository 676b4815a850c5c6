/*
 * Finds a creator function by kind name and calls it. RegisterBattleTypes fills the table on the
 * first Create, and later calls only search it. Names and creators are two vectors matched by
 * index, so Add must append to both together.
 */
#include "battle/BehaviourKinds.h"

#include <algorithm>

#include "battle/BattleTypes.h"
#include "platform/base/Log.h"

void BehaviourKinds::Table::Add(std::string_view kind, Creator create) {
    // A name listed twice is a slip in the list; the first entry stays.
    if (Find(kind) != nullptr) {
        platform::Log::Error("behaviour kind listed twice: " + std::string(kind));
        return;
    }
    _names.emplace_back(kind);
    _creators.push_back(create);
}

BehaviourKinds::Creator BehaviourKinds::Table::Find(std::string_view kind) const {
    auto it = std::find(_names.begin(), _names.end(), kind);
    return it == _names.end() ? nullptr : _creators[static_cast<size_t>(it - _names.begin())];
}

const BehaviourKinds::Table& BehaviourKinds::Kinds() {
    static const Table table = [] {
        Table built;
        RegisterBattleTypes(built);
        return built;
    }();
    return table;
}

std::unique_ptr<IBehaviour> BehaviourKinds::Create(std::string_view kind) {
    Creator create = Kinds().Find(kind);
    return create == nullptr ? nullptr : create();
}
