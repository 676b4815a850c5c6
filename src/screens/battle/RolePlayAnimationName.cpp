/*
 * Turns a pose into its animator state name by using the enum value as an index, so the table must
 * keep the enum's order.
 */
#include "screens/battle/RolePlayAnimationName.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<const char*, 8> kNames = {
    "Idle", "Run", "AttackNone", "AttackSword", "AttackBow", "AttackMagic", "AttackAxe", "Death"};

}  // namespace

const char* RolePlayAnimationNameText(RolePlayAnimationName name) {
    // A negative value becomes a huge unsigned one, so one bound check covers both ends.
    auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index] : "";
}
