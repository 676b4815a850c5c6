#include "app/GameStateSource.h"

#include <memory>

#include "battle/Battlefield.h"
#include "core/GameDynamicProp.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/IEasySaveSystem.h"
#include "data/Role.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "run/BattleSystem.h"
#include "run/cards/CardWorldManager.h"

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

namespace {

// Analytics may ask before the save is loaded: asking must not create an entry, which would then
// stand in the way of the loaded or default value.
std::shared_ptr<Server::Role> StoredHero() {
    if (!Server::DataMgr::IsFindItem<Server::Role>(1)) return nullptr;
    return Server::DataMgr::Get<Server::Role>(1);
}

}  // namespace

int32_t GameStateSource::PlayerValue(int32_t propertyId) const {
    if (!Server::DataMgr::IsFindItem<int32_t>(propertyId)) return 0;
    return Server::DataMgr::Get<int32_t>(propertyId);
}

// Without the battle system or its battlefield there is no battle.
bool GameStateSource::HasBattlefield() const {
    return Global::BattleSys != nullptr && Global::BattleSys->Battlefield() != nullptr;
}
bool GameStateSource::IsBattleStarted() const {
    return HasBattlefield() && Global::BattleSys->Battlefield()->IsStart();
}
bool GameStateSource::HasHeroUnit() const {
    return HasBattlefield() && Global::BattleSys->Player() != nullptr;
}
int32_t GameStateSource::HeroSeniority() const {
    auto hero = StoredHero();
    return hero != nullptr ? hero->seniority : 0;
}
int32_t GameStateSource::HeroRaceId() const {
    auto hero = StoredHero();
    return hero != nullptr ? hero->RaceId : 0;
}
int32_t GameStateSource::HeroLevel() const {
    auto hero = StoredHero();
    return hero != nullptr ? hero->Level : 0;
}
int32_t GameStateSource::CardCount() const {
    return CardWorldManager::mInst != nullptr ? CardWorldManager::mInst->AllCardCount : 0;
}
int32_t GameStateSource::CardPackageCount() const {
    return CardWorldManager::mInst != nullptr ? CardWorldManager::mInst->AllCardPackageCount : 0;
}
int32_t GameStateSource::SkillCardCount() const {
    return Global::BattleSys != nullptr ? Global::BattleSys->SkillCardCount : 0;
}
int32_t GameStateSource::EliteRoomCount() const {
    return Global::BattleSys != nullptr ? Global::BattleSys->EliteRoomCount : 0;
}
float GameStateSource::PlayerRoleHp() const {
    return Global::BattleSys != nullptr ? Global::BattleSys->GetPlayerRoleHp() : 0.0f;
}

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
