#include "app/GameStateSource.h"

#include "core/GameDynamicProp.h"
#include "core/Global.h"
#include "data/IEasySaveSystem.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"

void GameStateSource::Install() {
    static const GameStateSource source;
    GameDynamicProp::SetSource(&source);
}

bool GameStateSource::IsSaveLoaded() const {
    return Global::EasySave != nullptr && Global::EasySave->IsInit();
}

std::string GameStateSource::CachedUserId() const {
    return Global::EasySave != nullptr ? Global::EasySave->GetCachedID() : std::string();
}

// The player-data store, the battle system's battlefield and the card table answer here once
// they exist; until then there is no stored value and no battle.
int32_t GameStateSource::PlayerValue(int32_t) const { return 0; }
bool GameStateSource::HasBattlefield() const { return false; }
bool GameStateSource::IsBattleStarted() const { return false; }
bool GameStateSource::HasHeroUnit() const { return false; }
int32_t GameStateSource::HeroSeniority() const { return 0; }
int32_t GameStateSource::HeroRaceId() const { return 0; }
int32_t GameStateSource::HeroLevel() const { return 0; }
int32_t GameStateSource::CardCount() const { return 0; }
int32_t GameStateSource::CardPackageCount() const { return 0; }
int32_t GameStateSource::SkillCardCount() const { return 0; }
int32_t GameStateSource::EliteRoomCount() const { return 0; }
float GameStateSource::PlayerRoleHp() const { return 0.0f; }

// Slots count in the order of the hero inventory's equipped collection (Weapons, Head, Clothing,
// Back); outside a battle there is nothing worn to report.
std::string GameStateSource::HeroEquipSlotName(int32_t slot) const {
    platform::Inventory* hero = platform::InventoryRegistry::First();
    if (!HasBattlefield() || hero == nullptr) return {};
    platform::ItemCollection* equipped = hero->GetCollection(kEquippedPurpose);
    if (equipped == nullptr || !equipped->IsSlotCollection()) return {};
    platform::ItemInfo info = equipped->At(slot);
    return info.item ? info.item->Name() : std::string();
}
