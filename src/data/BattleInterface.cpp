/*
 * A run's progress is read from and written to DataMgr on each call, so the order of reads and
 * writes matters. RefreshRank moves the counter on, IsBossLevel and IsGameOver compare it with the
 * run's length, and RemoveRoomData starts it over. The monsters' races and skill level are derived
 * from role 3, so they change once that record is replaced.
 */
#include "data/BattleInterface.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/base/Log.h"

namespace {

using Server::DataMgr;
using Server::PropertyId;
using Server::Role;

// The quality of the built-in boss's one skill (10000), the race of the first family's foes.
constexpr std::int32_t kSkillLessBossRace = 0;

std::int32_t Rank() {
    return DataMgr::Get<std::int32_t>(PropertyId::Rank);
}

std::int32_t RankNum() {
    return DataMgr::Get<std::int32_t>(PropertyId::RankNum);
}

void RestoreFull(const std::shared_ptr<Role>& boss) {
    if (boss == nullptr)
        return;
    boss->Hp = static_cast<float>(boss->GetHpMax());
    boss->Mp = static_cast<float>(boss->GetMpMax());
}

}  // namespace

// Stays true past the end of the run: with RankNum 5, Rank 5 is the boss level only, while Rank 6
// also satisfies IsGameOver.
bool BattleInterface::IsBossLevel() {
    return Rank() >= RankNum();
}

bool BattleInterface::IsGameOver() {
    return Rank() > RankNum();
}

void BattleInterface::RefreshRank() {
    DataMgr::SetValue<std::int32_t>(PropertyId::Rank, Rank() + 1);
}

std::vector<std::int32_t> BattleInterface::GetMonsterRace() {
    std::vector<std::int32_t> races;
    // A missing boss gives an empty list, unlike a boss without skills, which gives one entry.
    // Equal qualities are kept, so a quality held by two skills appears twice.
    const std::shared_ptr<Role> boss = DataMgr::Get<Role>(3);
    if (boss == nullptr)
        return races;
    races.reserve(boss->ListSkill.size());
    for (const Server::Skill& skill : boss->ListSkill)
        races.push_back(skill.Quality);
    if (races.empty())
        races.push_back(kSkillLessBossRace);
    return races;
}

void BattleInterface::SetResetRoleState(bool isDeath) {
    const std::shared_ptr<Role> hero = DataMgr::Get<Role>(1);
    if (hero == nullptr) {
        platform::Log::Error("BattleInterface.SetResetRoleState: there is no hero");
        return;
    }
    hero->IsDeath = isDeath;
}

void BattleInterface::RemoveRoomData(bool isClearance) {
    if (isClearance) {
        // Both records are fetched before either write, since role 3 is about to be overwritten
        // and the former boss must still go to role 2.
        const std::shared_ptr<Role> old = DataMgr::Get<Role>(3);
        const std::shared_ptr<Role> hero = DataMgr::Get<Role>(1);
        // A copy: the hero record stays the dead hero's until the heir is stored, and a change
        // to it must not reach the boss.
        DataMgr::SetValue<Role>(3, hero == nullptr ? nullptr : std::make_shared<Role>(*hero));
        DataMgr::SetValue<Role>(2, old);
    }
    // Read again after the writes, so a cleared run heals the hero's copy and not the hero.
    // Otherwise the same two bosses are healed in place.
    RestoreFull(DataMgr::Get<Role>(3));
    RestoreFull(DataMgr::Get<Role>(2));
    DataMgr::SetValue<std::int32_t>(PropertyId::Rank, 1);
    DataMgr::SetValue<std::int32_t>(PropertyId::RankNum, RankNum() + (isClearance ? 2 : 0));
}

double BattleInterface::RoundToTenths(double value) {
    // Infinity and NaN print without an exponent, and the digit loop below stops only at an 'e'.
    if (!std::isfinite(value))
        return value;
    // The 15 significant digits of the decimal value, as d.dddddddddddddde+XX.
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    std::string digits;
    for (const char* c = text; *c != 'e'; ++c) {
        if (*c != '.')
            digits += *c;
    }
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    // Digits with a place of a tenth or more.
    const int kept = exponent + 2;
    // From 1e13 up, all 15 digits stand for a tenth or more, so there is nothing to round off.
    if (kept >= static_cast<int>(digits.size()))
        return value;
    // The value is below 0.01, far from half a tenth.
    if (kept < 0)
        return 0.0;
    // For 63.25 the kept digits are 632, the next is 5 and the rest are zeros, so the even 632
    // stays and gives 63.2. For 63.75 the odd 637 goes up to 638. With kept 0, as for 0.07, this
    // is the hundredths digit.
    const char first = digits[static_cast<std::size_t>(kept)];
    const bool restNonZero =
        digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
    long long whole =
        kept == 0 ? 0 : std::atoll(digits.substr(0, static_cast<std::size_t>(kept)).c_str());
    if (first > '5' || (first == '5' && (restNonZero || whole % 2 != 0)))
        ++whole;
    // whole counts units of 10^(exponent + 1 - kept) = tenths.
    const double rounded = static_cast<double>(whole) / 10.0;
    // The digits came from the absolute value, so negative numbers round as mirror images: -63.75
    // gives -63.8.
    return value < 0 ? -rounded : rounded;
}

void BattleInterface::RefreshBossTime(double time) {
    DataMgr::SetValue<float>(PropertyId::BossTime, static_cast<float>(RoundToTenths(time)));
}

void BattleInterface::RefreshBossRankHurt(std::int32_t number) {
    DataMgr::SetValue<std::int32_t>(PropertyId::BossRankHurt, number);
}

std::int32_t BattleInterface::CalcMonsterSkillLevel() {
    const std::shared_ptr<Role> boss = DataMgr::Get<Role>(3);
    const Server::Skill* best = boss == nullptr ? nullptr : boss->MaxLevelSkill();
    const std::int32_t rankNum = RankNum();
    // A zero RankNum would otherwise be the divisor below. The product is taken first because
    // dividing first would lose the fraction: 3 * 4 / 5 gives 2.
    if (best == nullptr || rankNum == 0)
        return 0;
    return Rank() * best->Level / rankNum;
}
