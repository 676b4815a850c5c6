/*
 * Rolls loot and skills by weight or by percentage. Item rolls go through GetRandomWeight with a
 * callback that swaps a package for its contents by calling GetRandomItemAt again, one level
 * deeper. The skill roll instead repeats small weighted passes, rebuilding its candidates from the
 * points left each time.
 */
#include "run/RandomItemHelper.h"

#include "config/CardPackage.h"
#include "config/ConfigSystem.h"
#include "config/Skill.h"
#include "core/Global.h"
#include "platform/base/Log.h"

using QuarnConfig::BattleLootItem;
using QuarnConfig::LootItem;

std::optional<std::vector<LootItem>> RandomItemHelper::GetRandomItem(
    const std::vector<LootItem>& list, int32_t count) {
    // Shared by reference through the whole recursion, so many over-deep packages still log a
    // single warning.
    bool warned = false;
    return GetRandomItemAt(list, count, 0, warned);
}

std::optional<std::vector<LootItem>> RandomItemHelper::GetRandomItemAt(
    const std::vector<LootItem>& list, int32_t count, int32_t depth, bool& warned) {
    const AddProcessFunc<LootItem> expand = [depth, &warned](const LootItem& pick,
                                                             std::vector<LootItem>& result) {
        // Returning true keeps the pick itself, so an id that begins with "p" but names no package
        // is still handed out as an ordinary item.
        if (pick.id().empty() || pick.id().front() != 'p' || Global::Cfg == nullptr)
            return true;
        const QuarnConfig::CardPackage* package = Global::Cfg->GetCfgCardPackage(pick.id());
        if (package == nullptr)
            return true;
        // The top list is depth 0, so packages picked at depths 0 to 15 are opened and one picked
        // at 16 is dropped.
        if (depth >= kMaxPackageDepth) {
            if (!warned) {
                platform::Log::Warning("RandomItemHelper: card package " + pick.id() +
                                       " is nested " + std::to_string(kMaxPackageDepth) +
                                       " deep (a cycle?); it adds nothing");
                warned = true;
            }
            return false;
        }
        // A package with an empty loot list gives null here and so contributes nothing.
        std::optional<std::vector<LootItem>> inner =
            GetRandomItemAt(package->loot_list(), package->reward_times(), depth + 1, warned);
        if (inner)
            result.insert(result.end(), inner->begin(), inner->end());
        return false;
    };
    return GetRandomWeight(list, count, expand);
}

std::optional<std::vector<BattleLootItem>> RandomItemHelper::GetRandomItemWithRate(
    const std::vector<BattleLootItem>& list) {
    if (list.empty())
        return std::nullopt;
    std::vector<BattleLootItem> result;
    for (const BattleLootItem& entry : list) {
        // A rate of 25 passes on draws 0 to 24. One draw decides the entry's whole count, so a
        // count of 3 yields three copies or none.
        if (platform::Random::Range(0, 100) < entry.rate()) {
            for (int32_t i = 0; i < entry.count(); ++i)
                result.push_back(entry);
        }
    }
    return result;
}

std::optional<std::vector<std::string>> RandomItemHelper::GetRandomSkillWithPoints(int32_t points) {
    if (points < 0)
        return std::nullopt;
    std::vector<std::string> result;
    if (Global::Cfg == nullptr)
        return result;
    const ConfigSystem& cfg = *Global::Cfg;
    int32_t remaining = points;
    // The test comes before each pass of three picks, so the result can reach 13.
    while (result.size() < kSkillResultLimit) {
        const std::vector<int32_t> slotPoints = cfg.GetValidSkillSlotPoints(remaining);
        if (slotPoints.empty())
            break;
        std::vector<LootItem> candidates;
        for (int32_t slotPoint : slotPoints) {
            if (const auto* skills = cfg.GetSkillByPoint(slotPoint)) {
                for (const QuarnConfig::Skill* skill : *skills)
                    candidates.emplace_back(skill->slot_weight(), skill->id());
            }
        }
        bool appended = false;
        // Null when no candidates were found, which leaves appended false and ends the loop.
        if (std::optional<std::vector<LootItem>> picks = GetRandomWeight(candidates, 3)) {
            for (const LootItem& pick : *picks) {
                const QuarnConfig::Skill* skill = cfg.GetCfgSkill(pick.id());
                // Candidates fitted the budget at the start of the pass, but earlier picks may
                // have spent it. With 5 points left, picks costing 3, 3 and 2 add the first, skip
                // the second and add the third, leaving 0.
                if (skill == nullptr || remaining < skill->slot_point())
                    continue;
                result.push_back(pick.id());
                remaining -= skill->slot_point();
                appended = true;
            }
        }
        // Without this, a pass whose picks add nothing would leave the budget unchanged and could
        // repeat without end.
        if (!appended)
            break;
    }
    return result;
}
