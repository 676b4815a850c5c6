// The game's answers to what analytics reads of its state (IGameStateSource), from the systems
// and stores above core. Values of stores and systems that do not exist yet read as "save not
// loaded" and "not in battle".
#pragma once

#include "core/IGameStateSource.h"

class GameStateSource : public IGameStateSource {
public:
    // The hero inventory's collection of worn items.
    static constexpr const char* kEquippedPurpose = "Equipped";

    // Installs the one source for GameDynamicProp.
    static void Install();

    bool IsSaveLoaded() const override;
    std::string CachedUserId() const override;
    int32_t PlayerValue(int32_t propertyId) const override;
    bool HasBattlefield() const override;
    bool IsBattleStarted() const override;
    bool HasHeroUnit() const override;
    int32_t HeroSeniority() const override;
    int32_t HeroRaceId() const override;
    int32_t HeroLevel() const override;
    std::string HeroEquipSlotName(int32_t slot) const override;
    int32_t CardCount() const override;
    int32_t CardPackageCount() const override;
    int32_t SkillCardCount() const override;
    int32_t EliteRoomCount() const override;
    float PlayerRoleHp() const override;
};
