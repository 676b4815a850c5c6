/*
 * Computes a skill's arguments for a level and writes them into its description. GetDescribe asks
 * ArgIndex which argument to highlight and GetUpgradeArg for each value. These work on the fields
 * that Decode fills through the map from Fields, so a record must be decoded before it is queried.
 */
#include "config/CfgSkill.h"

#include <cmath>
#include <cstddef>

#include "core/CompositeFormat.h"
#include "core/FormatArg.h"

// Caches the index once found and does not look at the rates again, so upgradeArgRate must not
// change after the first successful call. With rates {0, 1.25} the result is 1.
std::int32_t CfgSkill::ArgIndex() const {
    if (argIndex != -1)
        return argIndex;
    if (!upgradeArgRate)
        return -1;
    for (std::size_t i = 0; i < upgradeArgRate->size(); ++i) {
        if ((*upgradeArgRate)[i] > 0) {
            argIndex = static_cast<std::int32_t>(i);
            return argIndex;
        }
    }
    return -1;
}

// With args {10, 5}, rates {0, 1.25} and level 3, index 1 gives 5 + 1.25 x 2 = 7.5. A negative
// index, such as the -1 of ArgIndex, gives 0.
float CfgSkill::GetUpgradeArg(std::int32_t index, std::int32_t level) const {
    if (!args || index < 0 || static_cast<std::size_t>(index) >= args->size())
        return 0;
    const auto at = static_cast<std::size_t>(index);
    float value = (*args)[at];
    // The rate list may be shorter than args; an argument past its end keeps its base value at
    // every level.
    if (isUpgrade && upgradeArgRate && at < upgradeArgRate->size()) {
        value = value + (*upgradeArgRate)[at] * static_cast<float>(level - 1);
    }
    // Two decimals, halves to the even neighbour: the default rounding mode does exactly that.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

std::string CfgSkill::GetDescribe(std::int32_t level, std::string_view argColorHex) const {
    if (!args)
        return describe;
    const std::size_t count = args->size();
    if (count < 1 || count > 3)
        return "";
    std::vector<FormatArg> values;
    values.reserve(count);
    // -1 equals no loop index, so without a colour no argument is tagged and the search is
    // skipped.
    const std::int32_t growing = argColorHex.empty() ? -1 : ArgIndex();
    for (std::size_t i = 0; i < count; ++i) {
        const float value = GetUpgradeArg(static_cast<std::int32_t>(i), level);
        if (argColorHex.empty()) {
            values.emplace_back(value);
        } else if (static_cast<std::int32_t>(i) == growing) {
            const FormatArg tagArgs[] = {FormatArg(argColorHex), FormatArg(value)};
            values.emplace_back(CompositeFormat::Format("<color=#{0}>{1}</color>", tagArgs));
        } else {
            values.emplace_back(FormatArg(value).ToText("F"));
        }
    }
    return CompositeFormat::Format(describe, values);
}

// args and upgradeArgRate stay unset when their keys are missing or null, which GetDescribe tells
// apart from an empty list. The cached argIndex is left out on purpose of the map: it is derived
// from the rates.
const CfgFieldMap<CfgSkill>& CfgSkill::Fields() {
    static const CfgFieldMap<CfgSkill> fields =
        CfgFieldMap<CfgSkill>()
            .Field("id", &CfgSkill::id)
            .Field("name", &CfgSkill::name)
            .Field("rarity", &CfgSkill::rarity)
            .Field("quality", &CfgSkill::quality)
            .Field("mp", &CfgSkill::mp)
            .Field("cd", &CfgSkill::cd)
            .Field("upgrade_re_cd_rate", &CfgSkill::upgrade_re_cd_rate)
            .Field("story", &CfgSkill::story)
            .Field("effectTarget", &CfgSkill::effectTarget)
            .Field("isUpgrade", &CfgSkill::isUpgrade)
            .Field("isShake", &CfgSkill::isShake)
            .Field("args", &CfgSkill::args)
            .Field("upgradeArgRate", &CfgSkill::upgradeArgRate)
            .Field("describe", &CfgSkill::describe);
    return fields;
}
