// The battle system's reward and level-up rolls and their tables.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "config/Bless.h"
#include "config/CfgBless.h"
#include "config/ConfigManager.h"
#include "config/QuarnConfigManager.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "run/BattleSystem.h"

namespace {

using Server::DataMgr;
using Server::PropertyId;

constexpr double kPi = std::numbers::pi;
// The race whose level-up weights stand in for a race without its own.
constexpr std::int32_t kFallbackRace = 1;

std::int32_t Rank() {
    return DataMgr::Get<std::int32_t>(PropertyId::Rank);
}

std::int32_t RankNum() {
    return DataMgr::Get<std::int32_t>(PropertyId::RankNum);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The first index whose running sum of weights exceeds r; none when r reaches past them all.
template <typename Weights>
std::optional<std::int32_t> PickByRunningSum(const Weights& weights, double r) {
    // The weights need not add up to 1. With weights 0.1, 0.2, 0.1 and r = 0.25 the sums run 0.1,
    // 0.3, so index 1 is picked. An entry of weight 0 cannot be picked, since it does not raise
    // the sum.
    double sum = 0.0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        sum += static_cast<double>(weights[k]);
        if (sum > r)
            return static_cast<std::int32_t>(k);
    }
    return std::nullopt;
}

}  // namespace

// Has to run before the rolls below: GetUpgradeData dereferences race 1's weights and reads the
// upgrade amounts with no check that the tables are filled.
void BattleSystem::InitRewardTables() {
    // Indexed by rarity, 0 to 3: the growth that each rank adds in GetEquipAddition.
    _equipAddition = {0.01f, 0.02f, 0.03f, 0.05f};
    ShopPrice = {{0, 150}, {1, 200}, {2, 500}, {3, 1000}};
    ShopBlessPrice = {{0, 50}, {1, 100}, {2, 150}, {3, 300}};
    DicUpgradeName = {{1, "生命恢复"}, {2, "生命值"},       {3, "魔法恢复"}, {4, "魔法值"},
                      {5, "攻击力"},   {6, "技能冷却减少"}, {7, "伤害减免"}, {8, "暴击率"},
                      {9, "暴击伤害"}, {10, "吸血"}};
    _dicUpgradeData = {{1, 0.5f},  {2, 10.0f}, {3, 0.3f},  {4, 6.0f},  {5, 5.0f},
                       {6, 0.05f}, {7, 0.01f}, {8, 0.01f}, {9, 0.15f}, {10, 0.05f}};
    // Position k in a list belongs to upgrade key k + 1, so the lists must keep ten entries in the
    // key order of _dicUpgradeData. Each list adds up to 1. A race without a list uses that of
    // race 1.
    _dicUpgradeRandom = {
        {1, {0.10f, 0.20f, 0.10f, 0.15f, 0.11f, 0.01f, 0.11f, 0.11f, 0.10f, 0.01f}},
        {2, {0.05f, 0.15f, 0.15f, 0.20f, 0.10f, 0.03f, 0.04f, 0.15f, 0.10f, 0.03f}},
        {4, {0.15f, 0.25f, 0.05f, 0.05f, 0.15f, 0.02f, 0.20f, 0.03f, 0.05f, 0.05f}},
    };
}

// Four sine waves a quarter turn apart give weights that are not negative and add up to 1. As the
// level climbs, the angle moves from pi to two pi and the peak shifts towards the rarer end: the
// first level gives 0.25, 0.5, 0.25, 0; the middle 0, 0.25, 0.5, 0.25; the last 0.25, 0, 0.25,
// 0.5.
std::array<double, 4> BattleSystem::GetRarityWeights(std::int32_t curLevelNumber,
                                                     std::int32_t levelNum) {
    // One level has no span to move along: it stays at the curve's start.
    const double a = levelNum <= 1 ? kPi
                                   : kPi + kPi / static_cast<double>(levelNum - 1) *
                                               static_cast<double>(curLevelNumber - 1);
    std::array<double, 4> weights{};
    for (std::size_t k = 0; k < weights.size(); ++k)
        weights[k] = (std::sin(a - static_cast<double>(k) * kPi / 2.0) + 1.0) / 4.0;
    return weights;
}

std::int32_t BattleSystem::GetRandomRarity(std::int32_t curLevelNumber,
                                           std::int32_t levelNum) const {
    const double r = platform::Random::Value();
    // Rounding can leave the total of the weights just under the draw, in which case no index is
    // picked; rarity 0 then stands in.
    return PickByRunningSum(GetRarityWeights(curLevelNumber, levelNum), r).value_or(0);
}

std::vector<std::string> BattleSystem::GetRandomBlessId() const {
    std::vector<std::string> offer;
    const auto& rows = QuarnConfigManager::GetInst().GetTables().TbBless().DataList();
    const auto hero = DataMgr::Get<Server::Role>(1);
    std::vector<std::string> excluded;
    // Without a hero record nothing counts as owned, and the whole table is open to the draw.
    if (hero != nullptr)
        excluded = hero->BlessList;
    // Offers three at most, fewer when the table is nearly used up: 10 rows with 8 owned leave 2.
    // The subtraction is signed because the owned list may be longer than the table; the count is
    // then negative and the loop does not run.
    const auto count = std::min<std::int64_t>(
        3, static_cast<std::int64_t>(rows.size()) - static_cast<std::int64_t>(excluded.size()));
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int32_t rarity = GetRandomRarity(Rank(), RankNum());
        if (std::optional<std::string> id = DrawBlessId(rarity, excluded)) {
            // Excluding the id at once keeps the next draws from offering the same blessing again.
            // A draw that finds nothing simply leaves the offer shorter.
            excluded.push_back(*id);
            offer.push_back(std::move(*id));
        }
    }
    return offer;
}

std::optional<std::string> BattleSystem::DrawBlessId(
    std::int32_t rarity, const std::vector<std::string>& excluded) const {
    const auto& rows = QuarnConfigManager::GetInst().GetTables().TbBless().DataList();
    std::vector<const std::string*> candidates;
    // When the rolled rarity has no blessing left, the search steps down to commoner ones and
    // never up. A roll of 1 with nothing left at 1 or 0 therefore gives nullopt, even if rarity 2
    // still has some.
    for (; rarity >= 0; --rarity) {
        candidates.clear();
        for (const QuarnConfig::Bless* row : rows) {
            if (row->rare() == rarity && !row->id().empty() && !Contains(excluded, row->id()))
                candidates.push_back(&row->id());
        }
        if (!candidates.empty()) {
            // The upper bound is exclusive, so the draw is a valid index into the non-empty list.
            const auto at =
                platform::Random::Range(0, static_cast<std::int32_t>(candidates.size()));
            return *candidates[static_cast<std::size_t>(at)];
        }
    }
    return std::nullopt;
}

// Returns null when the table has no row of the rolled rarity: there is no step down to a lower
// one as in DrawBlessId, so callers must handle null.
const CfgBless* BattleSystem::GetBless(std::int32_t id) const {
    static constexpr std::array<std::int32_t, 4> kProduct16 = {50, 25, 15, 10};
    static constexpr std::array<std::int32_t, 4> kOther = {20, 30, 30, 20};
    const auto& weights = id == 16 ? kProduct16 : kOther;
    // Draws 1 to 100 against percentages that add up to 100 in both tables, so some rarity is
    // always reached. For id 16, draws 1 to 50 give rarity 0, 51 to 75 rarity 1, 76 to 90 rarity 2
    // and 91 to 100 rarity 3. Because the draw starts at 1, the comparison below has to include
    // equality.
    const std::int32_t r = platform::Random::Range(1, 101);
    std::int32_t rarity = 0;
    std::int32_t sum = 0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        sum += weights[k];
        if (sum >= r) {
            rarity = static_cast<std::int32_t>(k);
            break;
        }
    }
    const std::vector<const CfgBless*> rows = ConfigManager::GetCfgGroup<CfgBless>(
        [rarity](const CfgBless& bless) { return bless.rarity == rarity; });
    if (rows.empty()) {
        platform::Log::Error("BattleSystem.GetBless: no blessing of rarity " +
                             std::to_string(rarity));
        return nullptr;
    }
    return rows[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<std::int32_t>(rows.size())))];
}

std::vector<std::string> BattleSystem::GetRandomSkillId() const {
    return {};
}

float BattleSystem::GetEquipAddition(float baseData, std::int32_t rarity, std::int32_t rank,
                                     float random) const {
    // A rarity outside the table keeps this 0, so rank adds nothing, but the base and the random
    // part still count.
    float growth = 0.0f;
    if (rarity >= 0 && static_cast<std::size_t>(rarity) < _equipAddition.size())
        growth = _equipAddition[static_cast<std::size_t>(rarity)];
    else
        platform::Log::Warning("BattleSystem.GetEquipAddition: no growth for rarity " +
                               std::to_string(rarity));
    // Base 100 at rarity 1, rank 10 and random 0.1 gives 1.1 * (1 + 0.02 * 10) * 100 = 132.
    return (random + 1.0f) * (1.0f + growth * static_cast<float>(rank)) * baseData;
}

float BattleSystem::GetEquipRandomValue() const {
    // A draw of 0.137 becomes 0.14. The result stays within a fifth up or down.
    return RoundToCents(platform::Random::Range(-0.2f, 0.2f));
}

float BattleSystem::RoundToCents(float value) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// Rolls how many upgrades to give, one to three, then draws that many different keys and returns
// each with its fixed amount.
platform::OrderedMap<std::int32_t, float> BattleSystem::GetUpgradeData(std::int32_t raceId,
                                                                       std::int32_t level) {
    platform::OrderedMap<std::int32_t, float> result;
    auto weights = _dicUpgradeRandom.find(raceId);
    if (weights == _dicUpgradeRandom.end()) {
        // One flag serves all races: after the first warning, any other race without weights falls
        // back silently.
        if (!_loggedRaceFallback) {
            _loggedRaceFallback = true;
            platform::Log::Warning("BattleSystem.GetUpgradeData: race " + std::to_string(raceId) +
                                   " has no level-up weights; race 1's serve");
        }
        weights = _dicUpgradeRandom.find(kFallbackRace);
    }

    // The count curve spans the run's levels; a run of one level (or none) stays at its start.
    const std::int32_t levels = RankNum();
    // Level 0 gives an angle of 0 and level levels - 1 gives a third of a turn. The chances of
    // one, two or three upgrades are about 0.33, 0.04 and 0.62 at the start, and about 0.62, 0.33
    // and 0.04 at the end. They add up to 1 throughout.
    const double a =
        levels <= 1 ? 0.0
                    : 2.0 * kPi / static_cast<double>(3 * levels - 3) * static_cast<double>(level);
    std::array<double, 3> countWeights{};
    for (std::size_t k = 0; k < countWeights.size(); ++k)
        countWeights[k] = (std::sin(a - static_cast<double>(k) * 2.0 * kPi / 3.0) + 1.0) / 3.0;
    const std::optional<std::int32_t> pick =
        PickByRunningSum(countWeights, platform::Random::Value());
    // Index 0 means one upgrade. If rounding leaves the draw above the total, the count is 0 and
    // the result is empty.
    const std::int32_t count = pick ? *pick + 1 : 0;

    // Every key weighs above 0, so each new key is found after finitely many draws.
    for (std::int32_t i = 0; i < count; ++i) {
        for (;;) {
            const std::optional<std::int32_t> drawn =
                PickByRunningSum(weights->second, platform::Random::Value());
            // The float weights may add up to slightly less than 1, so a draw can pass them all;
            // it is then repeated, not counted.
            if (!drawn)
                continue;
            const std::int32_t key = *drawn + 1;
            // A key already held is drawn again, so the result has exactly count entries.
            if (result.Find(key) != nullptr)
                continue;
            result.Set(key, _dicUpgradeData.at(key));
            break;
        }
    }
    return result;
}

std::int32_t BattleSystem::GetPulse(bool isClearance) const {
    const std::int32_t rank = Rank();
    // The first formula rounds down; the second is a sixth of the rank rounded to the nearest
    // whole, halves up. Rank 9 gives 3 on clearance and 2 otherwise; rank 2 gives 0 both ways.
    return std::max(0, isClearance ? rank / 3 : (rank + 3) / 6);
}

std::int32_t BattleSystem::GetInheritGold() const {
    // A fifth of the gold with the fraction dropped: 99 gives 19.
    return static_cast<std::int32_t>(
        std::trunc(static_cast<double>(DataMgr::Get<std::int32_t>(PropertyId::Gold)) * 0.2));
}
