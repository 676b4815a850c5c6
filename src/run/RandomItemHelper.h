// Every weighted random choice of a run. No state; every draw is the engine's integer range.
//
// - GetRandomWeight: `count` picks with replacement over the entries' cumulative weights (the
//   total summed once, before any pick): a draw r in [0, total) picks the first entry whose
//   running sum exceeds r, so entries of weight 0 are never picked. A pick goes into the result
//   unless the process callback, given the pick and the result so far, returns false (it may
//   append to the result itself). An empty list gives null; a count of 0 or less the empty list.
//   T is a WeightItem kind, held by value or by pointer.
// - GetRandomItem: GetRandomWeight with card packages expanded: a pick whose id starts with "p"
//   and names a CardPackage row is replaced by that package's own roll (its loot list,
//   reward_times picks), recursively. A package picked at depth kMaxPackageDepth adds nothing,
//   so a cycle of packages ends; one warning per top-level call says so.
// - GetRandomItemWithRate: each entry in order, `count` times when a draw in [0, 100) is below
//   its rate; null for an empty list.
// - GetRandomSkillWithPoints: extra skills for a budget of slot points, three picks a pass among
//   the usable skills that fit what is left, until the result holds 11 or more ids or a pass
//   adds none; null for a negative budget.
// Main thread only (the random stream and the configuration system).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/BattleLootItem.h"
#include "config/LootItem.h"
#include "platform/base/Random.h"

class RandomItemHelper {
public:
    template <typename T>
    using AddProcessFunc = std::function<bool(const T& pick, std::vector<T>& result)>;

    static constexpr int32_t kMaxPackageDepth = 16;
    static constexpr size_t kSkillResultLimit = 11;

    template <typename T>
    static std::optional<std::vector<T>> GetRandomWeight(const std::vector<T>& list, int32_t count,
                                                         const AddProcessFunc<T>& process = {}) {
        if (list.empty())
            return std::nullopt;
        int64_t total = 0;
        for (const T& entry : list)
            total += WeightOf(entry);
        std::vector<T> result;
        const int32_t range = static_cast<int32_t>(
            std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()));
        for (int32_t i = 0; i < count; ++i) {
            const int32_t r = platform::Random::Range(0, range);
            int64_t sum = 0;
            for (const T& entry : list) {
                sum += WeightOf(entry);
                if (r < sum) {
                    if (!process || process(entry, result))
                        result.push_back(entry);
                    break;
                }
            }
        }
        return result;
    }

    static std::optional<std::vector<QuarnConfig::LootItem>> GetRandomItem(
        const std::vector<QuarnConfig::LootItem>& list, int32_t count);
    static std::optional<std::vector<QuarnConfig::BattleLootItem>> GetRandomItemWithRate(
        const std::vector<QuarnConfig::BattleLootItem>& list);
    static std::optional<std::vector<std::string>> GetRandomSkillWithPoints(int32_t points);

private:
    template <typename T>
    static int64_t WeightOf(const T& entry) {
        if constexpr (std::is_pointer_v<T>) {
            return entry == nullptr ? 0 : entry->weight();
        } else {
            return entry.weight();
        }
    }

    static std::optional<std::vector<QuarnConfig::LootItem>> GetRandomItemAt(
        const std::vector<QuarnConfig::LootItem>& list, int32_t count, int32_t depth, bool& warned);
};
