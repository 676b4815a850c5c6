// One line of the start-up list: how to create one system, the type it is registered under, and
// the Global shortcut (if any) that points at it once it is added. Lines are made with Of<T> by
// the folder that knows T, so core never includes the systems of higher folders.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/BaseSystem.h"
#include "platform/base/TypeName.h"

struct SystemEntry {
    // For the log.
    std::string name;
    // The exact type Global::GetSystem<T> finds it under.
    std::type_index type;
    // Runs the system's parameterless constructor.
    std::function<std::unique_ptr<BaseSystem>()> create;
    // Sets the shortcut; empty for a system without one.
    std::function<void(BaseSystem*)> setShortcut;

    template <typename T>
    static SystemEntry Of() {
        static_assert(std::is_base_of_v<BaseSystem, T>, "a system derives from BaseSystem");
        return SystemEntry{platform::TypeName(typeid(T)), std::type_index(typeid(T)),
                           [] { return std::unique_ptr<BaseSystem>(new T()); }, {}};
    }

    // S is the shortcut's type: the system's class or the interface Global knows it by.
    template <typename T, typename S>
    static SystemEntry Of(S*& shortcut) {
        SystemEntry entry = Of<T>();
        S** target = &shortcut;
        entry.setShortcut = [target](BaseSystem* system) { *target = static_cast<T*>(system); };
        return entry;
    }
};
