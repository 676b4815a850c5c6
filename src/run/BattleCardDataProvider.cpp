/*
 * Builds the card table's views from configuration rows, random rolls and stored inventory items.
 * New cards and packages get freshly rolled values, while restoring reads back the values that
 * were stored with the item and rolls just what the item lacks. The id and the inventory key
 * travel in the view, so the piece on the table can later be matched to its item. Lookups that
 * fail end in an empty view, an empty optional, a null icon or false.
 */
#include "run/BattleCardDataProvider.h"

#include <algorithm>
#include <filesystem>
#include <variant>

#include "config/BattleLootItem.h"
#include "config/Card.h"
#include "config/CardPackage.h"
#include "config/ConfigSystem.h"
#include "config/GenerateMonster.h"
#include "config/Level.h"
#include "config/LootItem.h"
#include "config/PointWeight.h"
#include "core/AssetSystem.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/Item.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "run/GenerateEnemy.h"
#include "run/ICardWorldDialogs.h"
#include "run/RandomItemHelper.h"
#include "ui/UISystem.h"

using platform::Vector3;

namespace {

// Icon paths come from table rows: they name a package location, never a way out of it.
bool IsPlainLocation(const std::string& path) {
    // A leading separator would make the path absolute; an empty path names nothing and is refused
    // as well.
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    // Catches a drive prefix on Windows, such as C:icons, which has no leading separator.
    if (std::filesystem::path(path).has_root_name())
        return false;
    // Goes through the path one segment at a time, with either slash as separator. In a/../b the
    // second segment is exactly two dots, so the path is refused; a..b is a single segment and
    // passes.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return false;
        // Steps past the separator. After the last segment this is size + 1, which ends the loop.
        start = end + 1;
    }
    return true;
}

std::shared_ptr<const platform::Sprite> LoadIcon(const std::string& iconPath) {
    // An empty icon path in a row also lands here and is logged.
    if (!IsPlainLocation(iconPath)) {
        platform::Log::Warning("card icon: \"" + iconPath + "\" is not a package location");
        return nullptr;
    }
    if (Global::AssetSys == nullptr)
        return nullptr;
    return Global::AssetSys->LoadIconSprite(iconPath, BattleCardDataProvider::IconPrefix);
}

// Appends to what ids already holds, so several loot tables can be rolled into one list. A roll
// without a result adds nothing.
void AddRolledLoot(std::vector<std::string>& ids,
                   const std::vector<QuarnConfig::BattleLootItem>& loot) {
    if (const auto kept = RandomItemHelper::GetRandomItemWithRate(loot)) {
        for (const QuarnConfig::BattleLootItem& entry : *kept)
            ids.push_back(entry.id());
    }
}

// Null both when the item lacks the attribute and when it holds another type, so readers must ask
// for the exact type that was stored. The pointer leads into the item's own value and must not
// outlive it.
template <typename T>
const T* AttributeOf(const platform::Item& item, const char* attribute) {
    const platform::AttributeValue* value = item.FindAttribute(attribute);
    return value != nullptr ? std::get_if<T>(value) : nullptr;
}

}  // namespace

platform::Inventory* BattleCardDataProvider::PlayerInventory() {
    return Global::BattleSys != nullptr ? Global::BattleSys->PlayerInventory : nullptr;
}

std::string BattleCardDataProvider::TextOf(const platform::Item& item, const char* attribute) {
    const std::string* text = AttributeOf<std::string>(item, attribute);
    return text != nullptr ? *text : std::string();
}

// Rarity and slot points are rolled anew on each call, so two calls with one id can give different
// views. Code that shows an existing card has to put the stored values over the rolled ones, as
// GetCachedCardIds does.
GameCardViewData BattleCardDataProvider::GetCardDataById(const std::string& id) {
    const QuarnConfig::Card* row = Global::Cfg != nullptr ? Global::Cfg->GetCfgCard(id) : nullptr;
    if (row == nullptr)
        return {};
    GameCardViewData view;
    view.id = row->id();
    view.name = row->ui_info().name();
    view.icon = LoadIcon(row->ui_info().icon_path());
    view.cardType = 1;
    view.isPackage = false;
    view.price = static_cast<float>(row->price());
    // The configuration is known to exist here, because the row came from it. If nothing is
    // picked, rarity and slot points keep the view's defaults.
    const auto picked = RandomItemHelper::GetRandomWeight(Global::Cfg->GetCardRarity(), 1);
    if (picked && !picked->empty() && picked->front() != nullptr) {
        view.rarity = picked->front()->key();
        view.slotPoint = picked->front()->point();
    }
    view.isSuperStar = row->has_star();
    view.rare = row->rare();
    return view;
}

std::optional<std::string> BattleCardDataProvider::GetCraftCardId(const std::string& leftId,
                                                                  const std::string& rightId) {
    if (Global::Cfg == nullptr)
        return std::nullopt;
    // Null when the two cards have no recipe, which is passed on as an empty optional and not as
    // an empty id.
    const std::string* result = Global::Cfg->GetComposeCardId(leftId, rightId);
    if (result == nullptr)
        return std::nullopt;
    return *result;
}

// Shared by new and restored packages so that both look alike; the caller supplies just the
// contents. The store key is left for the caller to set.
GameCardViewData BattleCardDataProvider::PackageView(const std::string& id, const std::string& name,
                                                     std::vector<std::string> cardIds) {
    GameCardViewData view;
    view.id = id;
    view.name = name;
    view.cardType = 0;
    view.isPackage = true;
    view.price = 0.0f;
    view.packCardIds = std::move(cardIds);
    view.rarity = 1;
    view.slotPoint = 1;
    view.isSuperStar = false;
    view.rare = 1;
    return view;
}

// Rolls the contents on each call, so a package whose contents are already fixed must be built
// with PackageView instead.
GameCardViewData BattleCardDataProvider::GetCardPackageById(const std::string& cardPackId) {
    const QuarnConfig::CardPackage* row =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgCardPackage(cardPackId) : nullptr;
    if (row == nullptr)
        return {};
    std::vector<std::string> ids;
    const int32_t times = row->reward_times();
    if (const auto roll = RandomItemHelper::GetRandomItem(row->loot_list(), times)) {
        for (const QuarnConfig::LootItem& entry : *roll) {
            // Caps the contents at reward_times: with 3 times and a roll of 5 entries the first 3
            // are kept, and with 0 or fewer none are.
            if (static_cast<int32_t>(ids.size()) >= times)
                break;
            ids.push_back(entry.id());
        }
    }
    return PackageView(row->id(), row->des(), std::move(ids));
}

// Joins up to three sources in a fixed order: the level's loot, the current wave's loot and the
// director's drop. Duplicates stay, and a missing source is passed over. The optional is filled
// even when the list is empty.
std::optional<std::vector<std::string>> BattleCardDataProvider::GetRandomCardPackageId() {
    std::vector<std::string> ids;
    if (Global::Cfg != nullptr) {
        const int32_t rank = Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Rank);
        // The layer is one below the rank but at least 1: rank 5 reads layer 4, and ranks 1 and 2
        // both read layer 1.
        if (const QuarnConfig::Level* level = Global::Cfg->GetLevelByLayer(std::max(1, rank - 1)))
            AddRolledLoot(ids, level->LootItems());
    }
    if (Global::BattleSys != nullptr && Global::BattleSys->CurrentGenMonster != nullptr) {
        if (const QuarnConfig::GenerateMonster* wave =
                Global::BattleSys->CurrentGenMonster->CurrentGenMonster)
            AddRolledLoot(ids, wave->LootItems());
    }
    if (CardAgentBrain* director = CardAgentBrain::GetInst()) {
        if (!director->CurrentAgent) {
            platform::Log::Warning("Current Agent isNull!");
        } else if (const std::string* drop = director->CurrentAgent->DropRandomCardId();
                   drop != nullptr && !drop->empty()) {
            ids.push_back(*drop);
            // The toast follows the id, so the package is dealt even when there is nowhere to show
            // the message.
            if (Dialogs != nullptr) {
                Dialogs->ShowTips(DirectorPackageTips, DirectorPackageTipsSeconds);
            } else if (Global::UI != nullptr) {
                Global::UI->ShowTips(DirectorPackageTips, DirectorPackageTipsSeconds);
            }
        }
    }
    return ids;
}

bool BattleCardDataProvider::CanUseForBattle(const std::string& cardId) {
    const QuarnConfig::Card* row =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgCard(cardId) : nullptr;
    if (row == nullptr)
        return false;
    // Tests the same three columns that BattleCardWorldListener::OnUseForBattle acts on; a new
    // kind of usable card has to be added in both. True does not promise success, as using the
    // card can still fail there.
    return !row->skill().empty() || !row->weapon().empty() || !row->loot_bless().empty();
}

std::optional<std::vector<std::pair<GameCardViewData, Vector3>>>
BattleCardDataProvider::GetCachedPackageCards() {
    // No inventory or configuration gives an empty optional, whereas an inventory without packages
    // gives an empty list.
    platform::Inventory* inventory = PlayerInventory();
    if (inventory == nullptr || Global::Cfg == nullptr)
        return std::nullopt;
    std::vector<std::pair<GameCardViewData, Vector3>> packages;
    for (const platform::ItemInfo& info : inventory->Items()) {
        if (info.item == nullptr || info.item->Name() != KeyCardPackageType)
            continue;
        const platform::Item& item = *info.item;
        const QuarnConfig::CardPackage* row =
            Global::Cfg->GetCfgCardPackage(TextOf(item, KeyCardPackageID));
        // A package id without a row is left out of the result, but its item stays in the
        // inventory.
        if (row == nullptr)
            continue;
        const auto* ids = AttributeOf<std::vector<std::string>>(item, KeyCardIdArray);
        std::pair<GameCardViewData, Vector3> entry;
        // Stored contents are reused so that leaving and returning does not change what is in the
        // package. A missing or empty list means they were not fixed, so they are rolled now.
        if (ids != nullptr && !ids->empty()) {
            const Vector3* offset = AttributeOf<Vector3>(item, KeyCardPosition);
            entry = {PackageView(row->id(), row->des(), *ids),
                     offset != nullptr ? *offset : Vector3::Zero()};
        } else {
            entry = {GetCardPackageById(row->id()), Vector3::Zero()};
        }
        // Set for both branches, since neither builder knows the item. Without it, opening the
        // package would have to search by id and contents.
        entry.first.storeKey = item.Id();
        packages.push_back(std::move(entry));
    }
    return packages;
}

std::optional<std::vector<std::pair<GameCardViewData, Vector3>>>
BattleCardDataProvider::GetCachedCardIds() {
    platform::Inventory* inventory = PlayerInventory();
    if (inventory == nullptr || Global::Cfg == nullptr)
        return std::nullopt;
    std::vector<std::pair<GameCardViewData, Vector3>> cards;
    for (const platform::ItemInfo& info : inventory->Items()) {
        if (info.item == nullptr || info.item->Name() != KeyCardType)
            continue;
        const platform::Item& item = *info.item;
        const std::string id = TextOf(item, KeyCardId);
        const QuarnConfig::Card* row = Global::Cfg->GetCfgCard(id);
        // An id the tables no longer know stays stored: a later table may know it again.
        if (row == nullptr)
            continue;
        // Gives name, icon and price from the row. Its random rarity and slot points are replaced
        // below by the stored ones, or by -1 when the item has none, so the new roll does not
        // show.
        GameCardViewData view = GetCardDataById(id);
        const int32_t* rarity = AttributeOf<int32_t>(item, KeyCardRarity);
        const int32_t* slotPoint = AttributeOf<int32_t>(item, KeyCardSlotPoint);
        view.rarity = rarity != nullptr ? *rarity : -1;
        view.slotPoint = slotPoint != nullptr ? *slotPoint : -1;
        view.storeKey = item.Id();
        const Vector3* position = AttributeOf<Vector3>(item, KeyCardPosition);
        cards.emplace_back(std::move(view), position != nullptr ? *position : Vector3::Zero());
        // Each call adds to the count again, so a second restore needs the count reset first.
        if (!row->skill().empty() && Global::BattleSys != nullptr)
            ++Global::BattleSys->SkillCardCount;
    }
    return cards;
}

int32_t BattleCardDataProvider::GetCardCapacity() {
    // The constant is the fallback for a save that has no capacity of its own.
    return Server::ServerSaver::GetInst().Load<int32_t>(KeyCardWorldCapacity, DefaultCardCapacity);
}
