// The ids of the player values in the player-data store (DataMgr), apart from the battle
// engine's unit properties. Id 11 is not used; Diamond is declared and never stored.
#pragma once

#include <cstdint>

namespace Server {

class PropertyId {
public:
    static constexpr std::int32_t Gold = 1;
    static constexpr std::int32_t Diamond = 2;
    static constexpr std::int32_t FamilyName = 3;
    static constexpr std::int32_t Rank = 4;
    static constexpr std::int32_t RankNum = 5;
    static constexpr std::int32_t BossTime = 6;
    static constexpr std::int32_t PulseNum = 7;
    static constexpr std::int32_t Newbie = 8;
    static constexpr std::int32_t Bag = 9;
    static constexpr std::int32_t BattleNum = 10;
    static constexpr std::int32_t DifficultyRate = 12;
    static constexpr std::int32_t BossRankHurt = 13;
};

}  // namespace Server
