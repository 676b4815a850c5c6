// The languages the game knows, and their names as the phrase table's columns and the
// manager's Language spell them.
#pragma once

#include <cstdint>
#include <string>

enum class LanguageType : int32_t { Chinese = 1, English = 2 };

// "Chinese" or "English"; a value outside the enumeration gives its decimal digits.
inline std::string LanguageTypeName(LanguageType type) {
    switch (type) {
        case LanguageType::Chinese:
            return "Chinese";
        case LanguageType::English:
            return "English";
    }
    return std::to_string(static_cast<int32_t>(type));
}
