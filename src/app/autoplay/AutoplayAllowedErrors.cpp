#include "app/autoplay/AutoplayAllowedErrors.h"

#include <array>

namespace {

// Nothing yet: every error line is a fault to fix where it arises.
constexpr std::array<AutoplayAllowedError, 0> kAllowed{};

}  // namespace

const AutoplayAllowedError* AutoplayAllowedErrors::Find(std::string_view line) {
    for (const AutoplayAllowedError& entry : kAllowed) {
        if (line.find(entry.contains) != std::string_view::npos) return &entry;
    }
    return nullptr;
}
