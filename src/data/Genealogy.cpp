/*
 * Compares two generation records by value.
 */
#include "data/Genealogy.h"

namespace Server {

bool Genealogy::operator==(const Genealogy& other) const {
    // Two null roles count as equal through the pointer test, and contents are compared only when
    // both exist.
    const bool sameRole =
        Role == other.Role || (Role != nullptr && other.Role != nullptr && *Role == *other.Role);
    return Id == other.Id && sameRole && CoupleAttributesId == other.CoupleAttributesId &&
           IsClearance == other.IsClearance && RankLevel == other.RankLevel;
}

}  // namespace Server
