// The rules on the integer player values of the store (the game passes Gold and PulseNum), the
// run's fight counter, the family name, and random skill records. No state of its own; main
// thread only.
//
// - AddProperty adds without bound (the value may be negative); ReduceProperty takes the value
//   off down to 0, and leaves a value of 0 alone (no write, no notification).
// - BattleNumber(isClear): BattleNum back to 0, or one more up to 3.
// - RandomSkill(rarity, quality): a uniform pick among the CfgSkill records of that rarity and
//   quality, in table order; none, with a warning, when no record matches.
#pragma once

#include <cstdint>
#include <string>

struct CfgSkill;

class PlayerInterface {
public:
    static bool IsEnough(std::int32_t propertyId, std::int32_t value);
    static void AddProperty(std::int32_t propertyId, std::int32_t value);
    static void ReduceProperty(std::int32_t propertyId, std::int32_t value);
    static void ClearProperty(std::int32_t propertyId);
    static void BattleNumber(bool isClear);
    static void SetFamilyName(const std::string& name);
    static void SetLevel(std::int32_t level);
    static const CfgSkill* RandomSkill(std::int32_t rarity, std::int32_t quality);
};
