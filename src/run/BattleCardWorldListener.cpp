/*
 * Carries out what happens to cards and packages on the table: battle effects, rewards, gold,
 * analytics and the stored copy in the hero inventory. New pieces are stored and their inventory
 * key is returned; the table hands that key back when the piece is consumed or opened, and
 * StoredItem uses it to find the item to remove. Key 0 stands for a piece without a stored item
 * known by key. The battle system's SkillCardCount must go up and down in step with the skill
 * cards on the table.
 */
#include "run/BattleCardWorldListener.h"

#include <algorithm>
#include <utility>

#include "config/Card.h"
#include "config/ConfigSystem.h"
#include "config/LootItem.h"
#include "config/Skill.h"
#include "core/AnalyticsProperties.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/MEventSystem.h"
#include "core/ShowTipsEventArgs.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/scene/TimeScaleService.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BattleCardDataProvider.h"
#include "run/BattleSystem.h"
#include "run/GetGoodsData.h"
#include "run/ICardWorldDialogs.h"
#include "run/RandomItemHelper.h"
#include "ui/UIPanelType.h"
#include "ui/UISystem.h"

using Provider = BattleCardDataProvider;
using platform::Inventory;
using platform::Item;
using platform::Vector3;

namespace {

// A row that is not null also proves that Global::Cfg exists, which OnUseForBattle relies on when
// it looks up skills.
const QuarnConfig::Card* CardRow(const std::string& id) {
    return Global::Cfg != nullptr ? Global::Cfg->GetCfgCard(id) : nullptr;
}

// Without an analysis system the event is dropped. The properties are passed by address and
// usually belong to a temporary of the caller, so they last just for the call.
void Send(const std::string& key, const AnalyticsProperties& properties) {
    if (Global::analysisSys != nullptr)
        Global::analysisSys->SendEvent(key, &properties);
}

void FireTrigger(const char* key) {
    // The key is both the event's name and its argument. The argument object lives on the stack
    // and ends with this call, so a handler must not keep the pointer.
    BattleEventTriggerArgs args(key);
    MEventSystem::getInstance().fire(key, &args);
}

// The first sight of a card or package points the player at it, once per save. The saved flag
// and the tutorial stage share their name.
void PlayFirstFind(const char* flag, const char* objectName, platform::GameObject* node) {
    // Returns before the flag is touched, so a find without a node does not use up the one
    // showing.
    if (node == nullptr)
        return;
    Server::ServerSaver& saver = Server::ServerSaver::GetInst();
    // A missing tutorial also leaves the flag unsaved, so the first find can still be shown once
    // the tutorial is present.
    if (saver.Load<bool>(flag, false) || !platform::TutorialPlayer::Present(flag))
        return;
    // Saved before playing, so the tutorial counts as seen even if it is not finished.
    saver.Save<bool>(flag, true);
    platform::TutorialPlayer* player = platform::TutorialPlayer::Current();
    platform::TutorialStage* stage = player->GetStage(flag);
    // The focus is set before Play so that the stage starts with its target. If the object is
    // missing, the stage still plays, without that focus.
    if (platform::TutorialObject* object = stage->GetObject(objectName)) {
        object->SetFocusTarget(node);
    } else {
        platform::Log::Warning(std::string("tutorial ") + flag + " has no object " + objectName);
    }
    player->Play(flag);
}

// The stored item a piece names: the one of its key, when that is an item of the kind and id;
// for a piece without a key, the first item of the Secondary collection that matches.
template <typename Matches>
std::shared_ptr<Item> StoredItem(Inventory& inventory, int64_t storeKey, const char* definition,
                                 const Matches& matches) {
    // A key that leads to nothing, or to an item of another kind or id, gives null and does not
    // fall back to the search below. Falling back could remove the item of a different piece with
    // the same id.
    if (storeKey != 0) {
        std::shared_ptr<Item> item = inventory.Find(storeKey).item;
        if (item != nullptr && item->Name() == definition && matches(*item))
            return item;
        platform::Log::Warning(std::string("card table: no stored ") + definition + " of key " +
                               std::to_string(storeKey));
        return nullptr;
    }
    platform::ItemCollection* secondary = inventory.GetCollection(Provider::SecondaryPurpose);
    if (secondary == nullptr)
        return nullptr;
    // Items that match equally are interchangeable for a keyless piece, so the first one is taken.
    for (const platform::ItemInfo& info : secondary->Items()) {
        if (info.item != nullptr && info.item->Name() == definition && matches(*info.item))
            return info.item;
    }
    return nullptr;
}

// Returns the key the piece will carry from now on. It is 0 when the inventory reports no added
// item, the value StoredItem reads as no key.
int64_t Store(Inventory& inventory, std::shared_ptr<Item> item) {
    const platform::ItemInfo added = inventory.Add(Provider::SecondaryPurpose, std::move(item), 1);
    return added.item != nullptr ? added.item->Id() : 0;
}

}  // namespace

// The dialogs hook comes first, then the panel manager. With neither, the reward is not shown and
// a warning is logged.
void BattleCardWorldListener::OpenGetGoods(std::shared_ptr<GetGoodsData> data) {
    if (Dialogs != nullptr) {
        Dialogs->OpenGetGoods(std::move(data));
    } else if (Global::UI != nullptr) {
        Global::UI->OpenPanel<std::shared_ptr<GetGoodsData>>(UIPanelType::GetGoods,
                                                             std::move(data));
    } else {
        platform::Log::Warning("card table: no panel manager to open the reward dialog");
    }
}

// Returns whether the card was used. The columns are tried as skill, weapon, then bless, and the
// first filled one decides: a card with both a skill and a weapon acts as a skill card, and if its
// skills fail the weapon is not tried.
bool BattleCardWorldListener::OnUseForBattle(const GameCardViewData& cardData) {
    const QuarnConfig::Card* row = CardRow(cardData.id);
    if (row == nullptr)
        return false;
    if (!row->skill().empty()) {
        BattleSystem* battle = Global::BattleSys;
        if (battle == nullptr)
            return false;
        const std::string origin = SkillOriginPrefix + row->id();
        bool used = false;
        for (const std::string& skillId : row->skill()) {
            const QuarnConfig::Skill* skill = Global::Cfg->GetCfgSkill(skillId);
            // One unknown skill is skipped with a warning; the card's other skills still run.
            if (skill == nullptr) {
                platform::Log::Warning("card " + row->id() + ": no skill " + skillId);
                continue;
            }
            // The call stands before the || so that it runs for each skill. With used first, a
            // success of the first skill would short-circuit and the second would not be cast.
            used = battle->PlayerUseSkill(*skill, false, 0, origin) || used;
        }
        if (!used)
            return false;
        // Sent after the success check, so a card that had no effect is neither reported nor
        // triggers anything.
        Send("use_skill_card", {{"CardID", row->id()}});
        FireTrigger("on_use_skill_card");
        return true;
    }
    if (!row->weapon().empty()) {
        Send("use_equip_card", {{"EquipID", row->weapon()}});
        auto data = std::make_shared<GetGoodsData>();
        data->Id = CardRewardId;
        data->strId = row->weapon();
        // If the roll gives no result, the equipment is offered with no additional skills.
        data->additiveSkillIds = RandomItemHelper::GetRandomSkillWithPoints(row->slot_point())
                                     .value_or(std::vector<std::string>());
        data->Type = GetGoodsType::Equip;
        // Taken from the view and not from the row, because the rarity is rolled per card and
        // restored with it.
        data->cardRarity = cardData.rarity;
        OpenGetGoods(std::move(data));
        return true;
    }
    if (!row->loot_bless().empty()) {
        const auto picked = RandomItemHelper::GetRandomItem(row->loot_bless(), 1);
        // Nothing picked means nothing to offer, so the card counts as not used and no dialog
        // opens.
        if (!picked || picked->empty())
            return false;
        auto data = std::make_shared<GetGoodsData>();
        data->Id = CardRewardId;
        data->Type = GetGoodsType::Bless;
        data->strId = picked->front().id();
        OpenGetGoods(std::move(data));
        return true;
    }
    return false;
}

// Undoes what OnNewCard did for the card: lowers the skill count and removes the stored item. The
// count is handled before the inventory check, so it is kept even when there is no inventory.
void BattleCardWorldListener::OnConsumeCard(const std::string& id, int64_t storeKey) {
    const QuarnConfig::Card* row = CardRow(id);
    if (row != nullptr && !row->skill().empty() && Global::BattleSys != nullptr) {
        int32_t& count = Global::BattleSys->SkillCardCount;
        // Stops at 0, so a card that was not counted before cannot make the count negative.
        count = std::max(0, count - 1);
    }
    Inventory* inventory = Provider::PlayerInventory();
    if (inventory == nullptr)
        return;
    // Applied to keyed pieces too: a key whose item holds another card id removes nothing.
    const auto sameId = [&id](const Item& item) {
        return Provider::TextOf(item, Provider::KeyCardId) == id;
    };
    if (std::shared_ptr<Item> item =
            StoredItem(*inventory, storeKey, Provider::KeyCardType, sameId))
        inventory->Remove(*item);
}

// Pays the row's price in gold and reports the sale. It changes neither the stored item nor
// SkillCardCount; OnConsumeCard does that work.
void BattleCardWorldListener::OnSellCard(const std::string& id, int64_t /*storeKey*/) {
    const QuarnConfig::Card* row = CardRow(id);
    if (row == nullptr)
        return;
    Send("sell_card", {{"CardID", id}});
    PlayerInterface::AddProperty(Server::PropertyId::Gold, row->price());
}

// Returns the store key, or 0 when the card could not be stored. The tutorial, the analytics event
// and the skill count come before the inventory check and happen even without an inventory.
int64_t BattleCardWorldListener::OnNewCard(const GameCardViewData& data, Vector3 pos,
                                           platform::GameObject* cardGO) {
    PlayFirstFind(KeyNewbieFindCard, TutorialCardObject, cardGO);
    if (const QuarnConfig::Card* row = CardRow(data.id)) {
        Send("get_card", {{"CardID", data.id}});
        if (!row->skill().empty() && Global::BattleSys != nullptr)
            ++Global::BattleSys->SkillCardCount;
    }
    Inventory* inventory = Provider::PlayerInventory();
    if (inventory == nullptr)
        return 0;
    std::shared_ptr<Item> item = platform::InventoryRegistry::CreateItem(Provider::KeyCardType);
    if (item == nullptr)
        return 0;
    // The attributes are set before the item is stored, so the inventory receives it complete.
    // GetCachedCardIds reads them back by exact type; a changed type would read as missing, giving
    // -1 for rarity and slot points or the zero position.
    item->SetOverride(Provider::KeyCardId, data.id);
    item->SetOverride(Provider::KeyCardPosition, pos);
    item->SetOverride(Provider::KeyCardRarity, data.rarity);
    item->SetOverride(Provider::KeyCardSlotPoint, data.slotPoint);
    return Store(*inventory, std::move(item));
}

// Reports the result and fires the trigger, nothing more: the inventory and the skill count are
// not changed here, and the two source cards are not used.
void BattleCardWorldListener::OnCraftCard(const std::string& /*leftCardId*/,
                                          const std::string& /*rightCardId*/,
                                          const std::string& id) {
    Send("craft_card", {{"CardID", id}});
    FireTrigger("compose_card");
}

int64_t BattleCardWorldListener::OnNewCardPackage(
    const std::string& cardPackId, const std::optional<std::vector<std::string>>& cardIds,
    Vector3 pos, platform::GameObject* cardPackGO) {
    Inventory* inventory = Provider::PlayerInventory();
    // Checked first, so unlike OnNewCard nothing at all happens without an inventory, not even the
    // tutorial or the event.
    if (inventory == nullptr)
        return 0;
    PlayFirstFind(KeyNewbieFindCardPackage, TutorialCardPackageObject, cardPackGO);
    Send("get_card_package", {{"CardPackageID", cardPackId}});
    std::shared_ptr<Item> item =
        platform::InventoryRegistry::CreateItem(Provider::KeyCardPackageType);
    if (item == nullptr)
        return 0;
    item->SetOverride(Provider::KeyCardPackageID, cardPackId);
    // A package dealt without contents keeps none: it is rolled afresh when it comes back.
    if (cardIds)
        item->SetOverride(Provider::KeyCardIdArray, *cardIds);
    item->SetOverride(Provider::KeyCardPosition, pos);
    return Store(*inventory, std::move(item));
}

void BattleCardWorldListener::OnOpenCardPackage(bool success, const std::string& cardPackId,
                                                const std::vector<std::string>& cardIds,
                                                int64_t storeKey) {
    Inventory* inventory = Provider::PlayerInventory();
    if (inventory == nullptr)
        return;
    // Sent for failed attempts as well; the stored package is removed just on success, so a failed
    // one is still there at the next restore.
    Send("open_card_package", {{"CardPackageID", cardPackId}});
    if (!success)
        return;
    // Both lists are compared as sorted copies, so order does not matter but repeats do: b, a, a
    // equals a, b, a and differs from a, b.
    std::vector<std::string> opened = cardIds;
    std::sort(opened.begin(), opened.end());
    const auto samePackage = [&](const Item& item) {
        if (Provider::TextOf(item, Provider::KeyCardPackageID) != cardPackId)
            return false;
        // A keyed piece is its item; the contents only tell keyless ones apart.
        if (storeKey != 0)
            return true;
        const platform::AttributeValue* value = item.FindAttribute(Provider::KeyCardIdArray);
        const auto* ids = value != nullptr ? std::get_if<std::vector<std::string>>(value) : nullptr;
        // A package stored without contents compares as an empty list.
        std::vector<std::string> stored = ids != nullptr ? *ids : std::vector<std::string>();
        std::sort(stored.begin(), stored.end());
        return stored == opened;
    };
    // The local pointer keeps the item alive while the inventory removes it.
    if (std::shared_ptr<Item> item =
            StoredItem(*inventory, storeKey, Provider::KeyCardPackageType, samePackage))
        inventory->Remove(*item);
}

// Holds the time scale while a known card is selected and releases it on deselection, so a
// selection needs its matching deselection to let time go on. The tips event is fired for both,
// and also for an id without a row, which leaves time alone.
void BattleCardWorldListener::OnSelectedCard(const std::string& cardId, bool selected) {
    if (CardRow(cardId) != nullptr) {
        if (selected) {
            platform::TimeScaleService::Hold(HeldTimeScale);
        } else {
            platform::TimeScaleService::Release();
        }
    }
    ShowTipsEventArgs args(cardId, selected);
    MEventSystem::getInstance().fire("on_show_tips", &args);
}
