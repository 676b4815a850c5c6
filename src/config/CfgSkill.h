// A hero slot skill of the line-per-record store (integer ids, apart from the configuration
// tables' text-keyed skills): its MP cost, cooldown, colour (quality) and rarity, and a
// description whose 1 to 3 arguments grow with the skill's level.
//
// - ArgIndex: the index of the growing argument, the first with a rate above 0 in
//   upgradeArgRate; -1 when there is none (then searched again on the next read).
// - GetUpgradeArg(index, level): args[index] plus upgradeArgRate[index] x (level - 1) when the
//   skill upgrades, in 32-bit float arithmetic, rounded to 2 decimals with halves to even; 0 for
//   an index past args.
// - GetDescribe(level, argColorHex): `describe` as a composite format of its arguments at that
//   level. Without a colour each argument is a float, so the placeholder's own format applies
//   ("{0}" gives 12.5). With a colour (six hex digits, no "#") the growing argument becomes
//   "<color=#RRGGBB>12.5</color>" and the others their two-decimal text ("12.50"). No args at all:
//   `describe` unchanged; an empty list or more than 3 arguments: the empty text. A malformed
//   `describe` raises FormatError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgSkill final : CfgBase {
    static constexpr std::string_view TypeName = "CfgSkill";

    std::int32_t id{};
    std::string name;
    // 0 to 3: the letters C, B, A, S
    std::int32_t rarity{};
    // The colour class 0 to 4 (red, green, blue, purple, yellow)
    std::int32_t quality{};
    // MP cost before reductions
    std::int32_t mp{};
    // Cooldown in seconds before reductions
    std::int32_t cd{};
    // Seconds of cooldown less per level above 1
    float upgrade_re_cd_rate{};
    std::string story;
    std::int32_t effectTarget{};
    bool isUpgrade{};
    bool isShake{};
    std::optional<std::vector<float>> args;
    std::optional<std::vector<float>> upgradeArgRate;
    std::string describe;

    std::int32_t ArgIndex() const;
    float GetUpgradeArg(std::int32_t index, std::int32_t level) const;
    std::string GetDescribe(std::int32_t level, std::string_view argColorHex = {}) const;

    static const CfgFieldMap<CfgSkill>& Fields();

private:
    // Not read from JSON: the cached result of ArgIndex.
    mutable std::int32_t argIndex = -1;
};
