// The health changes of one operation on stat sets (detail header of platform/stats), kept until
// the operation has made all its changes and then fired in order: per change, OnHealthGetModify
// (a hit or a heal by an effect) before OnHealthChange. Inline storage: making notes never
// allocates; past kCapacity, a change folds into the last note of its set.
#pragma once

#include <array>
#include <cstddef>

#include "platform/scene/Object.h"

namespace platform {

class StatSet;

struct HealthNotes {
    static constexpr size_t kCapacity = 16;

    struct Note {
        WeakRef<StatSet> set;
        float delta = 0.0f;
        float value = 0.0f;
        bool modify = false;
    };

    std::array<Note, kCapacity> notes;
    size_t count = 0;
};

}  // namespace platform
