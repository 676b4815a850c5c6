// The dynamic super properties of analytics: a snapshot of the player's state that every event
// carries, built fresh on each call, its 14 keys always present and in this order:
//   "userid" (save loaded), "seniority" (in battle), "pulse" (save loaded), "battlenum",
//   "maxrank" (save loaded), "rank" (save loaded), "race" (in battle), "difficulty",
//   "gold" (in battle), "cardcount" (in battle), "cardpackagecount" (in battle),
//   "skillcardcount", "eliteroomcount", "hp" (these three: a battlefield with a hero unit,
//   started or not).
// A value whose condition does not hold is 0 or the empty text. In battle means: the battle
// system holds a battlefield and it has started. "hp" is the hero's HP as a whole percent,
// truncated toward zero.
#pragma once

#include <cstdint>
#include <string>

#include "core/AnalyticsProperties.h"
#include "core/IGameStateSource.h"

class GameDynamicProp {
public:
    // The source the higher folders install; null means none.
    static void SetSource(const IGameStateSource* source);
    static const IGameStateSource* GetSource();

    AnalyticsProperties GetDynamicSuperProperties() const;

    bool IsInBattle() const;
    std::string GetUserId() const;
    int32_t GetSeniority() const;
    int32_t GetLevel() const;
    int32_t GetRaceId() const;
    int32_t GetGold() const;
    int32_t GetPulse() const;
    int32_t GetRank() const;
    int32_t GetMaxRank() const;
    int32_t GetCardCount() const;
    int32_t GetCardPackageCount() const;
    std::string GetEquipSlot(int32_t slot) const;

    static void ResetForTests();

private:
    bool IsSaveLoaded() const;
    bool HasHeroInBattlefield() const;
};
