// The rules of a run's progress over the player-data store: the level counter (Rank of
// RankNum), the boss records (role 3, the current boss; role 2, the previous one) and the reset
// at the end of a run. No state of its own; main thread only.
//
// - RemoveRoomData(isClearance) ends a run. After a cleared run role 3 becomes a copy of the
//   hero (role 1) and role 2 the former boss; role 1 keeps the dead hero until the next hero is
//   stored. Both bosses are then restored to their effective maxima of HP and MP, Rank goes
//   back to 1 and a cleared run makes the next one two levels longer.
// - RefreshBossTime stores the time rounded to one decimal, halves to even on its decimal
//   value (63.25 gives 63.2, 63.75 gives 63.8).
// - CalcMonsterSkillLevel: Rank x the level of the boss's best skill / RankNum, cut towards
//   zero; 0 for a boss without skills.
#pragma once

#include <cstdint>
#include <vector>

class BattleInterface {
public:
    static bool IsBossLevel();
    static bool IsGameOver();
    static void RefreshRank();
    // The quality of each skill of the boss, in skill order. A boss without skills (the first
    // hero owns none until a reward or a shop gives one, and may clear the run so) leaves its
    // monsters the race of the built-in boss's skill, quality 0: no wave can be built from no race.
    static std::vector<std::int32_t> GetMonsterRace();
    static void SetResetRoleState(bool isDeath);
    static void RemoveRoomData(bool isClearance);
    static void RefreshBossTime(double time);
    static void RefreshBossRankHurt(std::int32_t number);
    static std::int32_t CalcMonsterSkillLevel();

    // value rounded to one decimal, halves to even, on its shortest 15-digit decimal text.
    static double RoundToTenths(double value);
};
