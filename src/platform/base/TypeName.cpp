/*
 * Gives the name registered for a type, or else a demangled one, which is worked out on each call
 * and not stored. One mutex guards the map of registered names.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

struct Names {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::string> byType;
};

Names& GetNames() {
    static Names names;
    return names;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && text) ? std::string(text.get()) : std::string(mangled);
    // Drop namespaces outside any template argument list: "a::b::C<x::Y>" -> "C<x::Y>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // In "a::b::C<x::Y>" start moves to 3, then 6; the "::" inside the brackets is at depth 1
        // and is passed over.
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace

std::string TypeName(std::type_index type) {
    Names& n = GetNames();
    {
        std::lock_guard lock(n.mutex);
        auto it = n.byType.find(type);
        if (it != n.byType.end()) return it->second;
    }
    // Demangling needs no shared state, so it runs after the lock is released.
    return Demangle(type.name());
}

void SetTypeName(std::type_index type, std::string_view name) {
    Names& n = GetNames();
    std::lock_guard lock(n.mutex);
    n.byType[type] = std::string(name);
}

}  // namespace platform
