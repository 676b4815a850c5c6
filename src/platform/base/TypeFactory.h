// A registry of types that can be created when the type is known only at run time: by its
// std::type_index, or by the name data gives it (components in node templates, effect kinds in
// behaviour assets).
//
// There is one registry per base type. Each folder fills the registries from one explicit
// registration list at start-up; nothing registers itself. Registering a type twice replaces the
// entry, so a registration list may run again (tests do).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/TypeName.h"

namespace platform {

template <typename Base>
class TypeFactory {
public:
    using Creator = std::function<std::unique_ptr<Base>()>;

    struct Entry {
        std::type_index type;
        std::string name;
        Creator create;
    };

    template <typename T>
    static void Register(std::string_view name) {
        static_assert(std::is_base_of_v<Base, T>, "registered type must derive from the base");
        Add(std::type_index(typeid(T)), name, [] { return std::unique_ptr<Base>(new T()); });
    }

    static void Add(std::type_index type, std::string_view name, Creator create) {
        Registry& r = Get();
        SetTypeName(type, name);
        auto it = r.byType.find(type);
        if (it != r.byType.end()) {
            Entry& e = r.entries[it->second];
            r.byName.erase(e.name);
            e.name = std::string(name);
            e.create = std::move(create);
            r.byName[e.name] = it->second;
            return;
        }
        r.byType.emplace(type, r.entries.size());
        r.byName[std::string(name)] = r.entries.size();
        r.entries.push_back({type, std::string(name), std::move(create)});
    }

    static const Entry* Find(std::type_index type) {
        Registry& r = Get();
        auto it = r.byType.find(type);
        return it == r.byType.end() ? nullptr : &r.entries[it->second];
    }

    static const Entry* Find(std::string_view name) {
        Registry& r = Get();
        auto it = r.byName.find(std::string(name));
        return it == r.byName.end() ? nullptr : &r.entries[it->second];
    }

    // Null when the type is not registered.
    static std::unique_ptr<Base> Create(std::type_index type) {
        const Entry* e = Find(type);
        return e ? e->create() : nullptr;
    }

    static std::unique_ptr<Base> Create(std::string_view name) {
        const Entry* e = Find(name);
        return e ? e->create() : nullptr;
    }

    static const std::vector<Entry>& Entries() { return Get().entries; }

private:
    struct Registry {
        std::vector<Entry> entries;
        std::unordered_map<std::type_index, size_t> byType;
        std::unordered_map<std::string, size_t> byName;
    };

    static Registry& Get() {
        static Registry registry;
        return registry;
    }
};

}  // namespace platform
