/*
 * Draws one bag cell from its optional BagData and turns taps into either a detail request or a
 * sell or discard mark. UpdateData rebuilds the look from the good's CfgGift row, while OnClick
 * picks the path by the panel's class-wide Check_Bag_Sell flag. The mark has no field of its own:
 * it is the active state of the SellItem object, which IsMarked and DisCardOrSell read.
 * DisCardOrSell keeps the price it gave the bag system in _price, so taking the mark back passes
 * the same amount.
 */
#include "screens/battle/UIBagItem.h"

#include <set>
#include <string>

#include "config/CfgEquip.h"
#include "config/CfgGift.h"
#include "config/CfgStore.h"
#include "config/ConfigManager.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/LanguageExtension.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "screens/battle/UIBagPanel.h"
#include "screens/battle/UISelectEventPanel.h"
#include "ui/UIImageComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

namespace {

// Reads a player value, with 0 when none is stored; GetPrice then works with Rank 0, a factor of
// 0.85.
std::int32_t PlayerValue(std::int32_t id) {
    return Server::DataMgr::IsFindItem<std::int32_t>(id) ? Server::DataMgr::Get<std::int32_t>(id)
                                                         : 0;
}

// One warning per rarity, so a grid of such goods does not flood the log.
void WarnUnpricedRarity(std::int32_t rarity) {
    // The set is static and therefore shared by all cells: a rarity is logged once for as long as
    // the program runs, however many cells hold it.
    static std::set<std::int32_t> warned;
    if (warned.insert(rarity).second)
        platform::Log::Warning("UIBagItem: no ShopPrice for rarity " + std::to_string(rarity) +
                               ", priced 0");
}

}  // namespace

void UIBagItem::InitProperties() {
    _content = FindGameObject("Item");
    _skillIcon = AddRawImageComp("Item/SkillIcon");
    _level = AddTextComp("Item/SkillIcon/Level");
    _goodsIcon = AddImageComp("Item/Goods");
    _box = AddImageComp("Item/Box");
    _sellItem = FindGameObject("Item/SellItem");
    _disCard = FindGameObject("Item/SellItem/DisCard");
    _priceText = AddTextComp("Item/SellItem/Price");
    // The event's arguments are ignored because OnClick reads the cell's current data, which may
    // have changed since this handler was added.
    AddClickEvent([this](const std::optional<BagData>&, int) { OnClick(); });
}

void UIBagItem::UpdateData() {
    if (platform::GameObject* content = _content.Get())
        content->SetActive(data.has_value());
    if (!data || data->bagItem == nullptr)
        return;
    // A cell may be given another good later, so the old price and mark are dropped before the new
    // good is drawn. Without this the previous good's mark would show on the new one.
    _price = 0;
    if (platform::GameObject* sell = _sellItem.Get())
        sell->SetActive(false);
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(data->bagItem->cfgId, true);
    if (gift == nullptr)
        return;
    _rarity = gift->rarity;
    _isDrug = gift->listType == static_cast<std::int32_t>(StoreType::Drug);
    const bool isSkill = gift->listType == static_cast<std::int32_t>(StoreType::Skill);
    if (_skillIcon != nullptr) {
        // Exactly one of the two icons is active: skills use the raw image, everything else the
        // goods image. Both are set each time because the cell may have held the other kind
        // before.
        _skillIcon->SetActive(isSkill);
        if (isSkill) {
            _skillIcon->SetTexture(gift->iconPath);
            _skillIcon->SetRectSize(gift->normalSize.x, gift->normalSize.y);
        }
    }
    if (_goodsIcon != nullptr) {
        _goodsIcon->SetActive(!isSkill);
        if (!isSkill) {
            // Equipment icons are names in the part's atlas; consumables are package sprites.
            const CfgEquip* equip =
                gift->listType == static_cast<std::int32_t>(StoreType::Equip)
                    ? ConfigManager::GetCfg<CfgEquip>(gift->id, false)
                    : nullptr;
            // An equipment good without a CfgEquip row also falls to the plain sprite, since its
            // part, and with it the atlas, can't be told.
            if (equip != nullptr)
                _goodsIcon->SetAtlasSprite(BattleSystem::GetEquipPartType(equip->equipType),
                                           gift->iconPath);
            else
                _goodsIcon->SetSprite(gift->iconPath);
            _goodsIcon->SetSizeData(gift->normalSize);
        }
    }
    if (_level != nullptr)
        _level->SetText(isSkill ? LanguageExtension::ToLanguage("Lv{0}", data->bagItem->level)
                                : std::string());
    if (_box != nullptr) {
        _box->SetSprite(gift->qualityPath);
        _box->SetImageType(platform::Image::Type::Sliced);
    }
}

void UIBagItem::OnClick() {
    if (!data || data->bagItem == nullptr)
        return;
    if (UIBagPanel::Check_Bag_Sell) {
        DisCardOrSell();
        return;
    }
    // The broadcast carries the address of this copy, so a listener may use it only during the
    // call and must copy what it wants to keep.
    BagData cell = *data;
    EventDispatcher::Broadcast<EventsType::OnCheckBag>(&cell);
}

bool UIBagItem::IsMarked() const {
    const platform::GameObject* sell = _sellItem.Get();
    return sell != nullptr && sell->ActiveSelf();
}

void UIBagItem::DisCardOrSell() {
    if (!data || data->bagItem == nullptr)
        return;
    platform::GameObject* sell = _sellItem.Get();
    if (sell == nullptr)
        return;
    BagSystem* bag = Global::GetSystem<BagSystem>();
    // The new state is the opposite of the shown one: a hidden mark means this tap adds the good,
    // a visible one means it removes it.
    const bool marked = !sell->ActiveSelf();
    sell->SetActive(marked);
    if (marked) {
        const bool selling = UISelectEventPanel::Store_State;
        _price = selling ? GetPrice(*data) : 0;
        if (_priceText != nullptr) {
            _priceText->SetActive(selling);
            _priceText->SetText(_price);
        }
        if (platform::GameObject* disCard = _disCard.Get())
            disCard->SetActive(!selling);
        if (bag != nullptr)
            bag->AddDisCardOrSell(*data, _price);
    } else {
        // Passes the price recorded when the mark was set, not a fresh one, so that the amount
        // taken out equals the amount put in; only then is it reset.
        if (bag != nullptr)
            bag->RemoveDisCardOrSell(*data, _price);
        _price = 0;
    }
}

// Needs no cell, only the data, and returns 0 when the good or a config row it needs is missing.
std::int32_t UIBagItem::GetPrice(const BagData& bagData) {
    if (bagData.bagItem == nullptr)
        return 0;
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(bagData.bagItem->cfgId, true);
    if (gift == nullptr)
        return 0;
    if (gift->listType == static_cast<std::int32_t>(StoreType::Drug)) {
        const CfgStore* store = ConfigManager::GetCfg<CfgStore>(bagData.bagItem->cfgId, true);
        if (store == nullptr)
            return 0;
        const double rank = PlayerValue(Server::PropertyId::Rank);
        // With Rank 3 and a store price of 1 this is 1.3 x 150 x 1 x 0.5 = 97.5, and the cast
        // drops the fraction to give 97.
        const double price = (0.85 + rank * 0.15) * 150.0 * store->price * 0.5;
        return static_cast<std::int32_t>(price);
    }
    const BattleSystem* battle = Global::BattleSys;
    if (battle != nullptr) {
        const auto it = battle->ShopPrice.find(gift->rarity);
        if (it != battle->ShopPrice.end())
            return it->second / 2;
    }
    WarnUnpricedRarity(gift->rarity);
    return 0;
}
