/*
 * Maps attribute kinds to their data-file names and back through one table indexed by the enum's
 * value.
 */
#include "platform/inventory/AttributeKind.h"

#include <iterator>

namespace platform {

namespace {

// Must keep the enumerators' order: TextList is 4, hence "textList" at index 4.
constexpr std::string_view kKindNames[] = {"int", "float", "bool", "text", "textList", "vector3"};

}  // namespace

std::string_view AttributeKindName(AttributeKind kind) {
    return kKindNames[static_cast<int>(kind)];
}

std::optional<AttributeKind> ParseAttributeKind(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kKindNames)); ++i) {
        // Exact, case-sensitive match; "textlist" yields nothing.
        if (kKindNames[i] == name)
            return static_cast<AttributeKind>(i);
    }
    return std::nullopt;
}

}  // namespace platform
