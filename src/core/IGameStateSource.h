// What the analytics super properties read of the game's state, declared here and answered by
// the higher folders (the save system, the player-data store, the battle system, the card
// table), which install a source at start-up. Without a source the game counts as "save not
// loaded, not in battle".
#pragma once

#include <cstdint>
#include <string>

class IGameStateSource {
public:
    virtual ~IGameStateSource() = default;

    // The save has been loaded (IEasySaveSystem.IsInit) and its cached user id.
    virtual bool IsSaveLoaded() const = 0;
    virtual std::string CachedUserId() const = 0;
    // A player value of the data store under a Server.PropertyId.
    virtual int32_t PlayerValue(int32_t propertyId) const = 0;

    // The battle system exists and holds a battlefield; that battlefield has started.
    virtual bool HasBattlefield() const = 0;
    virtual bool IsBattleStarted() const = 0;
    // The battlefield holds a hero unit.
    virtual bool HasHeroUnit() const = 0;

    // The current hero (role record 1).
    virtual int32_t HeroSeniority() const = 0;
    virtual int32_t HeroRaceId() const = 0;
    virtual int32_t HeroLevel() const = 0;
    // The name of the item in that slot of the hero's equipped items; empty when none.
    virtual std::string HeroEquipSlotName(int32_t slot) const = 0;

    // The card table's counts.
    virtual int32_t CardCount() const = 0;
    virtual int32_t CardPackageCount() const = 0;

    // The battle system's run values.
    virtual int32_t SkillCardCount() const = 0;
    virtual int32_t EliteRoomCount() const = 0;
    // The hero's HP as a fraction of its maximum.
    virtual float PlayerRoleHp() const = 0;
};
