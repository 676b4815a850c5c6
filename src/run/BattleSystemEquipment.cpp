// The battle system's worn items: the skills every item of the hero's inventory carries, and
// what a piece of equipment does while it sits in the hero's "Equipped" collection (the record's
// part, its attributes, its trigger rules).
#include <string>

#include "battle/Battlefield.h"
#include "config/CfgEquip.h"
#include "config/ConfigManager.h"
#include "config/ConfigSystem.h"
#include "config/Skill.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/EquipPartType.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemCollection.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/EquipHelper.h"
#include "run/KelvaroUnit.h"

namespace {

constexpr const char* kEquippedPurpose = "Equipped";
constexpr const char* kCfgEquipId = "CfgEquipId";

// The CfgEquip row of a worn piece; null for an item outside "Equipped" or without one.
const CfgEquip* WornEquip(const platform::ItemInfo& info) {
    if (info.item == nullptr || info.collection == nullptr ||
        info.collection->Purpose() != kEquippedPurpose)
        return nullptr;
    const platform::AttributeValue* value = info.item->FindAttribute(kCfgEquipId);
    const auto* id = value != nullptr ? std::get_if<std::int32_t>(value) : nullptr;
    if (id == nullptr || *id == 0)
        return nullptr;
    return ConfigManager::GetCfg<CfgEquip>(*id, true);
}

std::int32_t PartOf(const Server::Role& role, std::int32_t equipType) {
    switch (static_cast<EquipPartType>(equipType)) {
        case EquipPartType::Weapons:
            return role.Weapons;
        case EquipPartType::Head:
            return role.Head;
        case EquipPartType::Clothing:
            return role.Clothing;
        case EquipPartType::Back:
            return role.Back;
    }
    return 0;
}

}  // namespace

// Until the hero's cell has installed its record's rules, the parts of the record are what it
// will install, so a piece worn meanwhile must not install its own as well.
bool BattleSystem::HeroEquipRulesInstalled() const {
    auto* ours = dynamic_cast<KelvaroUnit*>(Player());
    return ours == nullptr || ours->CellData().EquipRulesInstalled();
}

std::string BattleSystem::ItemOrigin(const platform::Item& item) {
    return "item:" + std::to_string(item.Id());
}

void BattleSystem::BindPlayerInventory() {
    UnbindPlayerInventory();
    PlayerInventory = platform::InventoryRegistry::First();
    if (PlayerInventory == nullptr)
        return;
    PlayerInventory->OnItemAdded().AddListener(
        platform::Inventory::AddedEvent::Listener::Bind<&BattleSystem::OnInventoryAddItem>(this));
    PlayerInventory->OnItemRemoved().AddListener(
        platform::Inventory::RemovedEvent::Listener::Bind<&BattleSystem::OnInventoryRemoveItem>(
            this));
}

void BattleSystem::UnbindPlayerInventory() {
    if (PlayerInventory == nullptr)
        return;
    PlayerInventory->OnItemAdded().RemoveListener(
        platform::Inventory::AddedEvent::Listener::Bind<&BattleSystem::OnInventoryAddItem>(this));
    PlayerInventory->OnItemRemoved().RemoveListener(
        platform::Inventory::RemovedEvent::Listener::Bind<&BattleSystem::OnInventoryRemoveItem>(
            this));
}

void BattleSystem::OnInventoryAddItem(const platform::ItemInfo& itemInfo,
                                      std::int32_t /*itemStack*/) {
    if (itemInfo.item == nullptr)
        return;
    const std::string origin = ItemOrigin(*itemInfo.item);
    if (const auto skills = EquipHelper::GetEquipAllSkills(itemInfo)) {
        for (const std::string& id : *skills) {
            if (id.empty())
                continue;
            const QuarnConfig::Skill* row = Global::Cfg->GetCfgSkill(id);
            if (row == nullptr)
                continue;
            platform::Log::Info("UseEquip Skill:" + id);
            PlayerUseSkill(*row, true, 0, origin);
        }
    }
    if (const CfgEquip* equip = WornEquip(itemInfo)) {
        RoleInterface::ChangeEquip(equip->equipType, equip->id);
        for (const auto& attribute : equip->attributes)
            AddRoleAttributes(attribute.key, attribute.value);
        if (HeroEquipRulesInstalled())
            ChangeBattlefieldEquip(equip->id);
    }
}

void BattleSystem::OnInventoryRemoveItem(const platform::ItemInfo& itemInfo) {
    if (itemInfo.item == nullptr)
        return;
    platform::Log::Info("OnRemoveItem" + itemInfo.item->Name());
    const std::string origin = ItemOrigin(*itemInfo.item);
    if (const auto skills = EquipHelper::GetEquipAllSkills(itemInfo)) {
        for (const std::string& id : *skills) {
            if (id.empty())
                continue;
            if (const QuarnConfig::Skill* row = Global::Cfg->GetCfgSkill(id))
                PlayerRemoveSkill(*row, 0, origin);
        }
    }
    // The item's passives go with it, or each wearing would add one more.
    if (auto* hero = dynamic_cast<KelvaroUnit*>(Player()))
        hero->RemovePassiveSkillsOf(origin);
    if (const CfgEquip* equip = WornEquip(itemInfo)) {
        const std::shared_ptr<Server::Role> role = Server::DataMgr::Get<Server::Role>(1);
        // An Equip swap has already put the new piece's id in place when the old one leaves.
        if (role != nullptr && PartOf(*role, equip->equipType) == equip->id)
            RoleInterface::ChangeEquip(equip->equipType, 0);
        for (const auto& attribute : equip->attributes)
            RemoveRoleAttributes(attribute.key, attribute.value);
        if (HeroEquipRulesInstalled())
            RemoveBattlefieldEquip(equip->id);
    }
}

void BattleSystem::ChangeBattlefieldEquip(std::int32_t equip) {
    IUnit* hero = Player();
    if (equip == 0 || _battlefield == nullptr || hero == nullptr)
        return;
    _battlefield->ChangeEquip(hero, equip);
}

void BattleSystem::RemoveBattlefieldEquip(std::int32_t equip) {
    IUnit* hero = Player();
    if (equip == 0 || _battlefield == nullptr || hero == nullptr)
        return;
    _battlefield->RemoveEquip(hero, equip);
}
